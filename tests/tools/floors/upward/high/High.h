#pragma once
#include "left/Left.h"
#include "low/Low.h"
#include "Right.h"
