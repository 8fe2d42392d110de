#pragma once
#include "../../low/Low.h"
#include "../High.h"
