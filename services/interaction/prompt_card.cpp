#include "services/interaction/prompt_card.hpp"

#include "services/effects/billboards.hpp"
#include "services/effects/small_effects.hpp"
#include "services/interaction/hold_prompt.hpp"
#include "services/ui/windows.hpp"

namespace {

constexpr Vec2 CardSize{400, 156};
constexpr float MetresPerUnit = PromptCard::WidthInMetres / CardSize.x;

constexpr auto NameLabel = "NameText";
constexpr auto ActionLabel = "ActionText";
constexpr auto ValueLabel = "ValueText";

void AddHoldRing(Object& card, std::string keySprite)
{
    Image& disc = UI::AddIcon(card, "Hold", UI::At(Anchor::Left, {74, 2}, Vec2(116)), Sprite("circle"));
    disc.color = Palette::Ink;
    UI::AddIcon(disc.Owner(), "Track", UI::Fill(4), Sprite("ring")).color = Palette::Card;

    Image& fill = UI::AddIcon(disc.Owner(), "Fill", UI::Fill(4), Sprite("ring"));
    fill.color = Palette::CashText;
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Clockwise;

    Image& key = UI::AddIcon(disc.Owner(), "Key", UI::Fill(25), Sprite(keySprite));
    key.Owner().Add<DeviceSprite>([&](DeviceSprite& icon) {
        icon.spriteImage = key;
        icon.mobileSprite = Sprite("tap");
        icon.pcSprite = key.sprite;
    });
}

Text* FindLabel(const Object& root, std::string_view name)
{
    const Object* label = root.FindDescendant(name);
    return label ? label->Get<Text>() : nullptr;
}

} // namespace

PromptCard PromptCard::Build(std::string canvasName, std::string keySprite, float metresRight)
{
    Canvas& canvas = Canvas::CreateInWorld(std::move(canvasName), nullptr, CardSize, MetresPerUnit);
    canvas.drawOnTop = true;
    canvas.sortOrder = 10;
    canvas.standing = Standing::Board;
    canvas.Owner().Add<InteractionPanelBillboard>([](BillboardBase& billboard) { billboard.invertDirection = true; });

    const auto place = UI::At(Anchor::Center, Vec2(metresRight, LiftInMetres) / MetresPerUnit, CardSize);
    Object& card = UI::AddPanel(canvas.Owner(), "Interaction", place, Palette::Window.WithAlpha(0.92f)).Owner();
    AddHoldRing(card, std::move(keySprite));
    Object& column =
        UI::AddColumn(card, "Parts", UI::Inset({.left = 136, .right = 14, .bottom = 6}), 0, Anchor::Center);
    UI::AddText(column, NameLabel, UI::Sized({246, 68}), {}, {.size = 32, .wrap = true});
    UI::AddText(column, ActionLabel, UI::Sized({246, 44}), {}, {.size = 40, .color = Palette::Yellow});
    UI::AddText(column, ValueLabel, UI::Sized({246, 36}), {}, {.size = 32, .color = Palette::CashText})
        .Owner()
        .SetActive(false);
    return Find(card);
}

PromptCard PromptCard::Find(Object& root)
{
    const auto images = root.GetAllInChildren<Image>(Inactive::Include);
    const auto filled = std::ranges::find(images, ImageType::Filled, &Image::type);
    return {.root = &root,
            .nameText = FindLabel(root, NameLabel),
            .actionText = FindLabel(root, ActionLabel),
            .valueText = FindLabel(root, ValueLabel),
            .fillImage = filled != images.end() ? *filled : nullptr,
            .keyIcon = root.GetInChildren<DeviceSprite>(Inactive::Include)};
}

void PromptCard::WireTo(HoldPrompt& prompt) const
{
    prompt.panelRoot = root;
    prompt.nameText = nameText;
    prompt.actionText = actionText;
    prompt.fillImage = fillImage;
}
