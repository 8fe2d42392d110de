#include "Low.h"
// #include "high/High.h" stays a comment
#include "StringTable.h"
#include <QString>
#include "High.h"
