/*
 * Builds the gear button and the settings window, with a button for each language, a switch for
 * the music and an empty row for slow mode. A language button paints itself when it is made and
 * again at each change of language, while the music button repaints after each click. The window
 * starts hidden, and a ShopPanel on the gear is given the buttons and the root it needs to open
 * and close it. BuildSlowModeToggle has to come later, as it needs the last row.
 */
#include "scene/settings_window.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/effects/shop_panel.hpp"
#include "services/effects/small_effects.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/language_selection_button.hpp"
#include "services/ui/windows.hpp"

namespace {

// The table is read by the number of the language, as are the button names. Too few entries would
// still compile and leave null pointers at the end.
struct LanguageChoice {
    const char* flag;
    const char* ownName;
};

/// In the order of GameLanguage.
constexpr LanguageChoice Languages[GameLanguageCount] = {
    {"flag_en", "English"}, {"flag_ru", "Русский"},    {"flag_de", "Deutsch"},  {"flag_es", "Español"},
    {"flag_tr", "Türkçe"},  {"flag_vi", "Tiếng Việt"}, {"flag_fr", "Français"}, {"flag_uk", "Українська"},
};

void AddLanguageButton(Object& grid, TextGroup& names, int index)
{
    const std::string name(LanguageSelectionButton::ButtonNames[index]);
    const auto choice = UI::AddButton(grid, name, UI::Sized({}), {});
    // In a cell 140 tall the flag takes 9 to 70 from the top and the name 71 to 133, so they do
    // not overlap.
    UI::AddIcon(choice.Owner(), "Flag", UI::FromTop(9, 61), Sprite(Languages[index].flag));
    names.Add(UI::AddText(choice.Owner(), "Text", UI::FromBottom(7, 62, 12), Languages[index].ownName, {.size = 30}));
    // A width of 251 grows to about 266, or 7.5 on each side, which stays within the 10 between
    // cells.
    choice.Owner().Add<ButtonScaleAnimation>()._maxScaleValue = 1.06f;

    const auto markIfCurrent = [&face = choice.face, language = static_cast<GameLanguage>(index)] {
        face.color = GameLocalization::Current() == language ? Palette::Green : Palette::Slot;
    };
    // The event tells only of later changes, so the language in use at the start is marked by
    // hand.
    markIfCurrent();
    GameLocalization::LanguageChanged.Subscribe(choice.face, markIfCurrent);
}

// Here height is the distance from the bottom of the window's body; the row itself is 112 tall.
// Rows at 0 and 122 leave 10 between them.
Object& AddOptionRow(Object& body, std::string name, float height, std::string icon, std::string label)
{
    Object& row = UI::AddPlate(body, std::move(name), UI::FromBottom(height, 112), Palette::Well).Owner();
    UI::AddIcon(row, "Icon", UI::At(Anchor::Left, {64, 0}, Vec2(84)), Sprite(std::move(icon)));
    UI::AddLabel(row, "Label", UI::Inset({.left = 128, .right = 260}), std::move(label),
                 {.size = 44, .alignment = Anchor::Left});
    return row;
}

void AddMusic(Object& row)
{
    // The music plays from a root object of its own, so it does not stop when the window is
    // hidden.
    Object& player = Object::Create("Music");
    AudioSource& music = player.Add<AudioSource>();
    music.clip = AudioClip::FromFile(Assets::ContentFolder() / "audio/music.ogg");
    music.loop = true;
    music.volume = 0.5f;
    MusicControll& control = player.Add<MusicControll>();

    const auto mute =
        UI::AddButton(row, "MusicButton", UI::Pinned(Anchor::Right, {-8, 0}, {220, 100}), {.icon = "check"});
    // Finds the icon that AddOptionRow made, by its name: the two names must stay the same.
    Image& note = *row.FindChild("Icon")->Get<Image>();
    // The handler outlives this function, so it holds a copy of the button's handles. It changes
    // the mute first and then reads the new state for both icons and the colour.
    mute.button.Clicked.Subscribe(control, [&control, &music, &note, mute] {
        control.ChangeMute();
        note.sprite = Sprite(music.IsMuted() ? "music_off" : "music_on");
        mute.icon->sprite = Sprite(music.IsMuted() ? "close" : "check");
        mute.face.color = music.IsMuted() ? Palette::Grey : Palette::Green;
    });
}

} // namespace

void BuildSettingsWindow(const Stage& stage)
{
    const auto gear = UI::AddMenuButton(stage.hud, "SettingsButton", Hud::InRightColumn(-85, Hud::SettingsButton),
                                        {.color = Palette::Blue, .icon = "gear"});
    gear.Owner().Add<ButtonScaleAnimation>();

    const auto window = UI::AddWindow(stage.menus, "SettingsWindow", UI::At(Anchor::Center, {0, 110}, {1100, 740}),
                                      {.title = "Settings", .icon = "gear", .closeName = "SettingsClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner());
    window.root.SetActive(false);
    UI::AddLabel(window.body, "Languages", UI::FromTop(-8, 52), "Languages", {.size = 38, .color = Palette::QuietText});
    // Two rows of 140 and a gap of 10 fill the height of 290, so eight languages need four
    // columns.
    Object& grid = UI::AddGrid(window.body, "LanguageButtons", UI::FromTop(46, 290), {251, 140}, 10);
    auto& names = grid.Add<TextGroup>();
    for (int i = 0; i < GameLanguageCount; ++i)
        AddLanguageButton(grid, names, i);
    AddMusic(AddOptionRow(window.body, "MusicRow", 122, "music_on", "Music"));
    AddOptionRow(window.body, "SlowModeRow", 0, "snail", "Slow mode:");

    // On the gear and not on the window, which is inactive at the start and could not answer the
    // click that opens it.
    ShopPanel& panel = gear.Owner().Add<ShopPanel>();
    panel._openButton = gear.button;
    panel._closeButton = window.close;
    panel._panel = window.root;
}
