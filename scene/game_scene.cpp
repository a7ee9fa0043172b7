#include "scene/game_scene.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "scene/stage.hpp"

namespace {

Object& CreateScreen(std::string name, int sortOrder)
{
    Canvas& canvas = Canvas::CreateOnScreen(std::move(name), sortOrder);
    canvas.referenceSize = {1920, 1080};
    return canvas.Owner();
}

} // namespace

void BuildGameScene()
{
    Object::Create("EventSystem").Add<EventSystem>();
    [[maybe_unused]] const Stage stage{WorldLayout::Get(), CreateScreen("HudCanvas", 0), CreateScreen("MenuCanvas", 10),
                                       CreateScreen("OverlayCanvas", 20)};

    // The ground, the sky and the zones' scenery.

    // The player and the places that serve them.

    // Prompts, floating texts and settings.

    // The egg heist: camps, night, pen and inventory.

    // Pets and their windows.

    // Rivals.

    // Mubbles: lane, base and inventory.

    // Waves, fusion and lucky blocks.

    // Tutorials, boards and banners.
}
