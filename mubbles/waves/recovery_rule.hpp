#pragma once

#include <span>

struct MubbleData;

/// The lost creature that is worth an offer, or null. It must be better than all that are `placed` in the base, and
/// at least Rare unless more than two are.
const MubbleData* ChooseMubbleToRecover(std::span<const MubbleData* const> lost,
                                        std::span<const MubbleData* const> placed);
