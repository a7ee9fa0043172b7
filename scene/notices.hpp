#pragma once

class Object;
struct Stage;

/// The column under the day clock in which the notices of the whole game take turns and make room for each other.
Object& AddNoticeStack(Object& hud);
/// Puts the notices in their order from the top, which says which of them moves when another comes up.
void OrderNotices(const Stage& stage);
