// The pump-circulation block of the answer file to the ordering system.

#include "PlkReportFixture.h"
