#pragma once
// A header of the bottom floor that reaches up.
#include "high/High.h"
