#include "services/interaction/prompt_card.hpp"

#include "services/effects/billboards.hpp"
#include "services/effects/small_effects.hpp"
#include "services/interaction/hold_prompt.hpp"
#include "services/ui/windows.hpp"

#include <algorithm>
#include <array>

namespace {

/// The widest and the least high: the hold ring on the left, and beside it the lines, which may make the card narrower
/// or taller.
constexpr Vec2 CardSize{500, 156};
constexpr float LeastWidth = 300;
constexpr float MetresPerUnit = 0.007f;

constexpr auto NameLabel = "NameText";
constexpr auto ActionLabel = "ActionText";
constexpr auto ValueLabel = "ValueText";

constexpr Padding LinesMargin{.left = 136, .right = 24, .top = 8, .bottom = 8};
constexpr float LinesWidth = CardSize.x - LinesMargin.left - LinesMargin.right;
/// Each line's box reaches as far as any letter could, which real letters never do: the boxes may overlap this much.
constexpr float LinesSpacing = -8;
constexpr float NameSize = 28;
/// For one, two and three lines of the name, the most it wraps onto.
constexpr std::array NameHeights{58.0f, 106.0f, 155.0f};
constexpr float ActionSize = 32;
constexpr float ActionHeight = 66;
constexpr float ValueSize = 28;
constexpr float ValueHeight = 58;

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

PromptCard PromptCard::Build(std::string canvasName, std::string keySprite, float side)
{
    Canvas& canvas = Canvas::CreateInWorld(std::move(canvasName), nullptr, CardSize, MetresPerUnit);
    canvas.drawOnTop = true;
    canvas.sortOrder = 10;
    canvas.standing = Standing::Board;

    // The middle or the inner corner of its bottom edge.
    const Vec2 corner(side * GapInMetres / 2, LiftInMetres - CardSize.y / 2 * MetresPerUnit);
    const auto place = UI::At(Anchor::Center, corner / MetresPerUnit, CardSize, {(1 - side) / 2, 0});
    Object& card = UI::AddPanel(canvas.Owner(), "Interaction", place, Palette::Window.WithAlpha(0.92f)).Owner();
    AddHoldRing(card, std::move(keySprite));
    Object& column = UI::AddColumn(card, "Parts", UI::Inset(LinesMargin), LinesSpacing, Anchor::Center);
    UI::AddText(column, NameLabel, UI::Sized({LinesWidth, NameHeights[0]}), {}, {.size = NameSize, .wrap = true});
    UI::AddText(column, ActionLabel, UI::Sized({LinesWidth, ActionHeight}), {},
                {.size = ActionSize, .color = Palette::Yellow});
    UI::AddText(column, ValueLabel, UI::Sized({LinesWidth, ValueHeight}), {},
                {.size = ValueSize, .color = Palette::CashText})
        .Owner()
        .SetActive(false);
    canvas.Owner().Add<InteractionPanelBillboard>([&](InteractionPanelBillboard& billboard) {
        billboard.invertDirection = true;
        billboard.card = card.Get<RectTransform>();
    });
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

Vec2 PromptCard::FitLines() const
{
    std::vector<Text*> lines{nameText, actionText};
    if (valueText && valueText->Owner().IsActiveSelf())
        lines.push_back(valueText);
    for (Text* line : lines)
        line->Rectangle().SetSizeDelta({LinesWidth, line->Rectangle().Size().y});

    // As many lines as the name takes at the size that the most would give it.
    RectTransform& name = nameText->Rectangle();
    name.SetSizeDelta({LinesWidth, NameHeights.back()});
    const float fit = nameText->OwnFit();
    for (const float height : NameHeights) {
        name.SetSizeDelta({LinesWidth, height});
        if (nameText->OwnFit() >= fit - 0.001f)
            break;
    }

    // As wide as the widest line, with its ink; one that has to shrink takes all the room there is.
    Vec2 size(0, LinesMargin.Total().y - LinesSpacing);
    for (const Text* line : lines) {
        const float ink = 2 * line->look.InkReach().side * line->fontSize + 1;
        size.x = std::max(size.x, line->OwnFit() < 1 ? LinesWidth : line->PreferredSize().x + ink);
        size.y += line->Rectangle().Size().y + LinesSpacing;
    }
    return {std::clamp(size.x + LinesMargin.Total().x, LeastWidth, CardSize.x), std::max(size.y, CardSize.y)};
}

void PromptCard::SetSize(Vec2 size) const
{
    root->Get<RectTransform>()->SetSizeDelta(size);
    for (Text* line : {nameText, actionText, valueText}) {
        if (line)
            line->Rectangle().SetSizeDelta({size.x - LinesMargin.Total().x, line->Rectangle().Size().y});
    }
}

void PromptCard::WireTo(HoldPrompt& prompt) const
{
    prompt.panelRoot = root;
    prompt.nameText = nameText;
    prompt.actionText = actionText;
    prompt.fillImage = fillImage;
}
