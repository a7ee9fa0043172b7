/*
 * Declares the base's builder against a forward-declared Stage, so it pulls in no other header.
 */
#pragma once

struct Stage;

void BuildMubbleBase(const Stage& stage);
