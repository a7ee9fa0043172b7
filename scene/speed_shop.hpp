/*
 * One call builds the speed shop and its window.
 */
#pragma once

struct Stage;

void BuildSpeedShop(const Stage& stage);
