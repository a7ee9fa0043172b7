/*
 * Builds a question page, a stars page and a feedback page under one dimmer, and gives RatePanel
 * their roots and buttons to work with. AddPage makes the frame they share, and each helper adds
 * its pictures and buttons. The dimmer and the pages start switched off, so showing a page takes
 * switching on both.
 */
#include "scene/guidance/rate_prompt.hpp"

#include "guidance/notices/rate_panel.hpp"
#include "scene/stage.hpp"
#include "services/ui/windows.hpp"

namespace {

// Shared by the pages so that their pictures line up; the band ends at 170, and the message below
// it starts at 180.
const UI::Placement PictureBand = UI::FromTop(0, 170);
const UI::Placement SoleButton = UI::At(Anchor::Bottom, {0, 62}, {520, 124});

UI::WindowParts AddPage(Object& back, std::string name, const UI::WindowStyle& style, std::string message)
{
    // The style comes in as const, so the change is made on a copy; isMenu is off for all three
    // pages, whatever the caller passed.
    UI::WindowStyle dialog = style;
    dialog.isMenu = false;
    const auto page = UI::AddWindow(back, std::move(name), UI::At(Anchor::Center, {0, 60}, {940, 610}), dialog);
    page.root.SetActive(false);
    UI::AddLabel(page.body, "Message", UI::FromTop(180, 124), std::move(message), {.size = 46, .wrap = true});
    return page;
}

void AddQuestionPage(RatePanel& prompt)
{
    const auto page =
        AddPage(*prompt._back, "RateUsPanel", {.title = "Mubble Heist", .accent = Palette::Pink, .closeName = ""},
                "Do you like the game?");
    // Three pictures of 160 with gaps of 24 take 528 of the window's 940.
    Object& row = UI::AddRow(page.body, "Pictures", PictureBand, 24);
    for (const char* icon : {"egg", "heart", "mubble"})
        UI::AddIcon(row, "Icon", UI::Sized(Vec2(160)), Sprite(icon));

    prompt._rateUsPanel = page.root;
    prompt._openFeedback = UI::AddButton(page.body, "RateNo", UI::Pinned(Anchor::BottomLeft, {}, {420, 124}),
                                         {.color = Palette::Grey, .label = "Not really", .fontSize = 50})
                               .button;
    // The two answers are 420 wide each, which leaves 100 between them if they share the full 940.
    prompt._openStars = UI::AddButton(page.body, "RateYes", UI::Pinned(Anchor::BottomRight, {}, {420, 124}),
                                      {.icon = "heart", .label = "Yes!", .fontSize = 50})
                            .button;
}

void AddStarsPage(RatePanel& prompt)
{
    const auto page =
        AddPage(*prompt._back, "RateUsStars",
                {.title = "Thank you!", .icon = "heart", .accent = Palette::Orange, .closeName = "RateStarsClose"},
                "Would you rate us in the store?");
    // Five stars of 150 need a tighter gap: with 12 between them they take 798.
    Object& row = UI::AddRow(page.body, "Stars", PictureBand, 12);
    for (int i = 0; i < 5; ++i)
        UI::AddIcon(row, "Star", UI::Sized(Vec2(150)), Sprite("star"));

    prompt._rateUsStars = page.root;
    prompt._closeStars = page.close;
    prompt._openGamePage =
        UI::AddButton(page.body, "RateInStore", SoleButton, {.icon = "star", .label = "Rate", .fontSize = 50}).button;
}

void AddFeedbackPage(RatePanel& prompt)
{
    const auto page = AddPage(*prompt._back, "RateUsFeedback", {.title = "Feedback", .closeName = "RateFeedbackClose"},
                              "Tell us what we could do better!");
    UI::AddIcon(page.body, "Icon", PictureBand, Sprite("question"));

    prompt._rateUsFeedback = page.root;
    prompt._closeFeedback = page.close;
    prompt._requestEmail =
        UI::AddButton(page.body, "RateByMail", SoleButton, {.label = "Write to us", .fontSize = 50}).button;
}

} // namespace

void BuildRatePrompt(const Stage& stage)
{
    RatePanel& prompt = Object::Create("RatePanel").Add<RatePanel>();
    // Must be set before the pages are added, because each of them is parented to it.
    prompt._back = UI::AddDimmer(stage.overlays, "RateBack");
    prompt._back->SetActive(false);
    AddQuestionPage(prompt);
    AddStarsPage(prompt);
    AddFeedbackPage(prompt);
}
