/*
 * One call builds the skin stage with all its stands.
 */
#pragma once

struct Stage;

void BuildSkinStands(const Stage& stage);
