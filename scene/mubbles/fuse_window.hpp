/*
 * Stage is only forward-declared here, so a caller that uses its members needs its full header.
 */
#pragma once

struct Stage;

void BuildFuseWindow(const Stage& stage);
