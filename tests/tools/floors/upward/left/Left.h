#pragma once
#include "../low/Low.h"
#include "right/Right.h"
