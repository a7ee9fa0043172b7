#pragma once

#include <functional>

/// How often this thread asks the heap for memory while `work` runs, through `new` or `malloc`.
int CountAllocations(const std::function<void()>& work);
