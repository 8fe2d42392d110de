#pragma once
// Marks what a rating library exports; everything else stays inside it.
#define RATING_EXPORT __attribute__((visibility("default")))
