#pragma once
// What a hand-over test adds to a line window's suite: the variants dialog, the project window
// and the project controller the "take over in project" command reaches, and their removal.

#include "core/Components.h"
#include "projectdata/ProjectWindow.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmProject.h"
#include "selection/variants/Form_Varianten.h"

#include <memory>

inline void registerProjectHandOver() {
    frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
    FrmProject::registerWindow();
    frimo::components().projectControler = [] { return std::make_unique<Cls_ProjectControler>(); };
}

inline void unregisterProjectHandOver() {
    frimo::components().variantsDialog = nullptr;
    frimo::components().projectControler = nullptr;
    frimo::projectWindowFactory() = nullptr;
}
