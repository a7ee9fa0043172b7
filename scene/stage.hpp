#pragma once

#include "engine/core/object.hpp"
#include "scene/layout.hpp"

/// What every piece of the scene is built on. The scene is asleep meanwhile, so fields can be filled in after Add, and
/// what was built earlier can be had from Scene::Find.
struct Stage {
    const WorldLayout& layout;
    /// The screen canvases, from back to front: what is always there, the windows, and what covers even those.
    Object& hud;
    Object& menus;
    Object& overlays;
    /// The column of notices at the top of the HUD, under the clock. What goes in is ordered by `OrderNotices`.
    Object& notices;

    /// A new root object on the layout's plot of that name, turned so that its +Z is the plot's front.
    Object& CreatePlace(const std::string& name) const;
};
