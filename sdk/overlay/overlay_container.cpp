/*
 * Passes language and layout to each registered module, visible or not, but draws only those both
 * stacked and visible.
 */
#include "sdk/overlay/overlay_container.hpp"

void OverlayContainer::LocalizeModules(LanguageType language)
{
    for (const auto& [type, module] : baseModules)
        module->Localize(language);
}

void OverlayContainer::RecalculateModules(const ResponsiveValues& values)
{
    for (const auto& [type, module] : baseModules)
        module->Recalculate(values);
}

void OverlayContainer::DrawStack()
{
    // Runs backwards because what is painted last ends on top.
    for (auto type = drawStack.rbegin(); type != drawStack.rend(); ++type) {
        if (OverlayModule& module = *baseModules.at(*type); module.Visible)
            module.Draw();
    }
}
