#pragma once

struct Stage;

/// The store of lucky blocks, their opener, and their cell left of the Mubble hotbar.
void BuildLuckyBlocks(const Stage& stage);
