#pragma once

struct Stage;

/// The cycle with its clock, its barrier and the notices of the special zones. It comes after the camps.
void BuildDayAndNight(const Stage& stage);
