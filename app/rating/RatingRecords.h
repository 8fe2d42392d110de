#pragma once
// The records the rating engine hands to the rating libraries, byte for byte as the libraries
// read and write them: each record comes with its library's own header (the DX records with
// the DX library's).

#include "rating/velgoalvk/VelgoALVK.h"
#include "rating/velgoplk/VelgoPLK.h"
#include "rating/velgoslk/VelgoSLK.h"
#include "rating/velgosrk/VelgoSRK.h"

/// The results of the last condenser row that stayed in the most recent condenser pass (the
/// multi-circuit offer reads the collector counts from it).
extern ErgebnisALV g_ErgebnisALV;
