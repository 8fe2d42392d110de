#pragma once
// A project controller that keeps the positions handed to it and counts the project window's
// showings: what the variants dialog's hand-over tests look at.

#include "core/ProjectControl.h"

#include <memory>

class RecordingProjects : public ProjectControl {
public:
    void finalize() override {}
    void ShowProjectView(int16_t) override {}
    void closeProjectManagement() override {}
    void justShowProject() override { ++shown; }
    void setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) override { position = pos; }
    std::shared_ptr<Cls_ProjectPos> getPosition() const override { return position; }
    void StartPreisUmstellung(double) override {}
    std::shared_ptr<Cls_ProjectPos> position;
    int shown = 0;
};
