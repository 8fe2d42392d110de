// How the five lines' windows fit their content in every language: captions, column headers
// and buttons in full, no window smaller than its content, a kept place off every screen
// dropped. FRIMO_SHOT_DIR=folder keeps each window in French and Russian after a search.

#include "CaptionCheck.h"
#include "ControllerStart.h"
#include "LineWindowsFixture.h"
#include "MessageBoxRecorder.h"
#include "SeriesChoice.h"

#include "core/Cls_Configurator.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/OptionWindow.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "core/model/ProgramPaths.h"
#include "core/model/uctr_Units.h"
#include "options/DlgZu_ZusatzDaten.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/MachineZusatz.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/common/LineStrip.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using D = Cls_Definitions;

class LineFit : public LineWindowsFixture {};

/// Captions of the grid's visible columns that are cut; only the sorted column carries the
/// sort mark.
QStringList cutGridCaptions(QTableView* grid) {
    QStringList cut;
    QHeaderView* header = grid->horizontalHeader();
    const int sorted = header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1;
    const auto check = [&](int column) {
        if (!grid->isColumnHidden(column) && header->sectionSizeHint(column) > header->sectionSize(column))
            cut << grid->model()->headerData(column, Qt::Horizontal).toString().simplified();
    };
    header->setSortIndicatorShown(false);
    for (int column = 0; column < header->count(); ++column)
        if (column != sorted) check(column);
    header->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0) check(sorted);
    return cut;
}

/// Captions of the grid's visible columns whose values ("Треугольник") are wider than the column.
QStringList cutGridValues(QTableView* grid) {
    QStringList cut;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column) &&
            static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column) > grid->columnWidth(column))
            cut << grid->model()->headerData(column, Qt::Horizontal).toString().simplified();
    return cut;
}

struct LineCase {
    const char* name;
    int16_t view;
};
const LineCase kLines[] = {
    {"lkr", D::I_LKR}, {"lks", D::I_LKS}, {"plk", D::I_LKP}, {"srk", D::I_RKL}, {"alv", D::I_VFL}};
const std::pair<const char*, int16_t> kLanguages[] = {
    {"fr", D::I_Sp_F}, {"ru", D::I_Sp_R}, {"es", D::I_Sp_S}};

// Every caption, column header, grid value and button of the five windows shows in full in
// French, Russian and Spanish, before and after a search.
TEST_F(LineFit, EveryCaptionFitsInFrenchRussianAndSpanish) {
    for (const auto& [lang, language] : kLanguages)
        for (const LineCase& c : kLines)
            [&] {
                SCOPED_TRACE(std::string(c.name) + "_" + lang);
                ASSERT_NO_FATAL_FAILURE(open(c.view, language));
                EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
                ASSERT_NO_FATAL_FAILURE(search(1));
                EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
                EXPECT_TRUE(cutGridCaptions(window->DataGrid1()).isEmpty())
                    << cutGridCaptions(window->DataGrid1()).join(" | ").toStdString();
                EXPECT_TRUE(cutGridValues(window->DataGrid1()).isEmpty())
                    << cutGridValues(window->DataGrid1()).join(" | ").toStdString();
            }();
}

/// The window's children that the client shows only in part.
QStringList partlyShown(QWidget* client) {
    QStringList cut;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The grid and the message line grow and shrink with the window (and the message line
        // runs under the toolbar's right end by design).
        if (!child->isVisibleTo(client) || child->inherits("QTableView") || child->objectName() == "tf_Msg")
            continue;
        if (!client->rect().contains(child->geometry()))
            cut << QStringLiteral("%1 (%2,%3 %4x%5 in %6x%7)")
                       .arg(child->objectName())
                       .arg(child->x())
                       .arg(child->y())
                       .arg(child->width())
                       .arg(child->height())
                       .arg(client->width())
                       .arg(client->height());
    }
    return cut;
}

// A window shrunk as far as it goes still shows its input strip, pickers and pages whole; the
// grid keeps room for its scroll bars.
TEST_F(LineFit, AWindowCannotBeShrunkOverItsContent) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        ASSERT_NO_FATAL_FAILURE(search(1));
        window->resize(120, 90);
        QApplication::processEvents();
        QWidget* client = window->centralWidget();
        EXPECT_TRUE(partlyShown(client).isEmpty()) << partlyShown(client).join(" | ").toStdString();
        EXPECT_GE(window->DataGrid1()->height(), 40);
        EXPECT_GE(window->DataGrid1()->width(), 80);
    }
}

// A window enlarged gives the room to its grid; the type page fills what the window gains.
TEST_F(LineFit, TheGridAndTheTypePageFillAnEnlargedWindow) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKR));
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("DlgZu_Kuehlertypen"));
    ASSERT_NE(page, nullptr);
    const QSize before = window->size();
    const QSize pageBefore = page->size();
    window->resize(before + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(page->width(), pageBefore.width() + 300);
    EXPECT_EQ(page->height(), pageBefore.height() + 200);
    // The page's own content follows: its right-most child ends near the page's right edge.
    int right = 0, bottom = 0;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(page)) {
            right = std::max(right, child->geometry().right());
            bottom = std::max(bottom, child->geometry().bottom());
        }
    EXPECT_GE(right, page->width() - 40);
    EXPECT_GE(bottom, page->height() - 40);
    ASSERT_NO_FATAL_FAILURE(search(1));
    const QSize grid = window->DataGrid1()->size();
    window->resize(window->size() + QSize(100, 50));
    QApplication::processEvents();
    EXPECT_EQ(window->DataGrid1()->size(), grid + QSize(100, 50));
}

// A place kept on a screen no longer there is dropped: the window opens on the screen; a
// place on the screen comes back.
TEST_F(LineFit, AKeptPlaceOffEveryScreenIsDropped) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QPoint kept;
        bool takenBack;
    } cases[] = {{"far off", QPoint(-5000, -5000), false},
                 {"beyond the right edge", QPoint(area.right() + 4000, area.top() + 10), false},
                 {"on the screen", area.topLeft() + QPoint(30, 20), true}};
    for (const LineCase& c : kLines) {
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        const QString name = window->objectName();
        for (const auto& place : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + place.what);
            close();
            {
                QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
                settings.remove(QStringLiteral("Windows"));
                settings.setValue(QStringLiteral("Windows/%1/pos").arg(name), place.kept);
            }
            ASSERT_NO_FATAL_FAILURE(open(c.view));
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << ',' << frame.y();
            // A window wider or higher than the screen keeps its left or top edge on it.
            if (place.takenBack) {
                EXPECT_EQ(frame.x(), std::min(place.kept.x(), area.right() + 1 - frame.width()) > area.left()
                                         ? std::min(place.kept.x(), area.right() + 1 - frame.width())
                                         : area.left());
                EXPECT_EQ(frame.y(), std::min(place.kept.y(), area.bottom() + 1 - frame.height()) > area.top()
                                         ? std::min(place.kept.y(), area.bottom() + 1 - frame.height())
                                         : area.top());
            }
        }
    }
}

// Each window in French and Russian at its start size after a search, to look at.
TEST_F(LineFit, Screenshots) {
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    for (const auto& [lang, language] : {kLanguages[0], kLanguages[1]})
        for (const LineCase& c : kLines) {
            ASSERT_NO_FATAL_FAILURE(open(c.view, language));
            ASSERT_NO_FATAL_FAILURE(search(1));
            QApplication::processEvents(); // as the user sees it: the grid laid out after the search
            EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/%1_%2.png").arg(c.name, lang)));
        }
}

} // namespace
