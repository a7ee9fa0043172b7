/*
 * One call builds the rebirth button, its window and the manager.
 */
#pragma once

struct Stage;

void BuildRebirthWindow(const Stage& stage);
