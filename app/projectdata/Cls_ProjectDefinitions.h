#pragma once
// The constants of the project management: the row states of the positions table and the two
// uses of the new-project dialog. Every user creates its own instance.

#include <cstdint>

class Cls_ProjectDefinitions {
public:
    /// Row state: as loaded from the project database.
    int16_t I_UNMODIFIED = 0;
    /// Row state: changed since loading.
    int16_t I_MODIFIED = 1;
    /// Row state: new since loading (inserted, typed in, or given a new position number).
    int16_t I_ADDED = 2;
    /// Row state of a deleted position; deleted positions leave the table instead.
    int16_t I_DELETED = 3;
    /// The new-project dialog creates a project.
    int16_t I_CONTEXT_NEW = 0;
    /// The new-project dialog saves a copy under a new name.
    int16_t I_CONTEXT_DUP = 1;
    /// Position number of the grid row the cursor entered last.
    int32_t LastPosPr = 0;
};
