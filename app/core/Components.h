#pragma once
// Where the parts that live outside the application core are created: the rating engine, the
// product queries, the column models and windows of the five lines, the option window, the
// variants dialogs, the project controller and the start window. Each subsystem registers its
// factory once (the program at start, tests with fakes); a part without a factory is absent,
// and the controller members that need it do nothing.

#include "core/SearchRequest.h"

#include <array>
#include <functional>
#include <memory>

class Cls_Controler;
class Cls_ResultSet;
class BrineDataCalculator;
class ColumnModel;
class LineReport;
class OptionWindow;
class ProjectControl;
class RatingEngine;
class SelectionWindow;
class VariantsDialog;
class QWidget;
struct MediumList;

namespace frimo {

/// Number of product lines; device types 0 to 4 index the per-line factories.
inline constexpr int kLineCount = 5;

struct Components {
    std::function<std::unique_ptr<RatingEngine>()> ratingEngine;
    std::function<std::unique_ptr<BrineDataCalculator>()> brineDataCalculator;
    /// Runs the product query of a line and returns its result set (DX: the trailing empty
    /// record included). Throws SqlError when the query fails.
    std::array<std::function<std::shared_ptr<Cls_ResultSet>(const SearchRequest&)>, kLineCount> productQuery;
    std::array<std::function<std::unique_ptr<ColumnModel>()>, kLineCount> columnModel;
    /// Reads the media of a line's input strip; false (the list untouched) when the catalogue
    /// flags none for the line. Throws SqlError when the catalogue cannot be read.
    std::array<std::function<bool(MediumList&)>, kLineCount> mediumList;
    std::array<std::function<std::unique_ptr<SelectionWindow>()>, kLineCount> selectionWindow;
    /// The data-sheet and offer object of a line, one per document request.
    std::array<std::function<std::unique_ptr<LineReport>()>, kLineCount> lineReport;
    /// The offer of a condenser rated with two to eight circuits (lineReport serves one circuit).
    std::function<std::unique_ptr<LineReport>()> condenserCircuitsReport;
    std::function<std::unique_ptr<OptionWindow>()> optionWindow;
    /// Form_Varianten (air coolers) and Form_Varianten_LV (condensers and dry coolers).
    std::function<std::unique_ptr<VariantsDialog>()> variantsDialog;
    std::function<std::unique_ptr<VariantsDialog>()> variantsDialogLv;
    std::function<std::unique_ptr<ProjectControl>()> projectControler;
    /// The start window, shown by the controller at the end of its start; the controller owns
    /// it from then on (a window that deletes itself on close is fine).
    std::function<QWidget*(Cls_Controler&)> startWindow;
    /// The spare-part window frmErsatz, opened from the start window (created once, shown
    /// modeless; the start window deletes it at the end).
    std::function<QWidget*(Cls_Controler&)> sparePartsWindow;
};

/// The registry of the running program.
Components& components();

} // namespace frimo
