#include "TemplateCheck.h"

#include "ReportTemplate.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <utility>

namespace TemplateCheck {
namespace {

// The head values of an offer in the order the report window reads them back.
const char* const OfferValues[] = {"WertAn",
                                   "WertVon",
                                   "WertZuHaenden",
                                   "WertTel",
                                   "WertFaxAn",
                                   "WertFaxVon",
                                   "WertAngebotsNr",
                                   "WertReferenz",
                                   "WertKuehlstelle",
                                   "WertPreisstellung",
                                   "WertKonditionen",
                                   "WertLieferzeit",
                                   "WertAngebotsgueltigkeit",
                                   "WertBemerkung"};

std::vector<FieldNeed> offerHead(const std::vector<int>& ids) {
    std::vector<FieldNeed> needs;
    for (std::size_t i = 0; i < ids.size(); ++i)
        needs.push_back({ids[i], OfferValues[i]});
    return needs;
}

std::vector<FieldNeed> sheetHead(int reference, int place, int remark) {
    std::vector<FieldNeed> needs{{reference, "WertReferenz"}, {place, "WertKuehlstelle"}};
    if (remark > 0) needs.push_back({remark, "WertBemerkung"});
    return needs;
}

void add(std::vector<FieldNeed>& to, std::initializer_list<int> ids, const char* use) {
    for (int id : ids)
        to.push_back({id, use});
}

// Five tables per page of the project sheets; the last holds the heading row and the positions.
std::vector<TableNeed> projectPage(int positionRows, int columns) {
    return {{21, 2, 3}, {22, 1, 1}, {23, 5, 2}, {24, 1, 3}, {25, positionRows, columns}};
}

std::vector<Needs> buildKnown() {
    std::vector<Needs> known;

    // Direct expansion: besides the head, the fields the user may edit; the head table (logo) and
    // the cooler-type table (certification mark beside the designation). The offer's tables 13
    // and 14 come with its page 2, which the report builds.
    Needs lkGerDat{"LK_GerDat", sheetHead(224, 225, 41), {{-32768, 1, 2}, {-32765, 1, 2}}};
    add(lkGerDat.fields, {5, 6, 230}, "editable");
    known.push_back(lkGerDat);
    Needs lkAngebot{"LK_Angebot",
                    offerHead({183, 221, 218, 222, 219, 223, 220, 224, 225, 206, 208, 217, 228, 203}),
                    {{-32768, 1, 2}, {-32764, 1, 2}}};
    add(lkAngebot.fields, {227, 229, 230}, "editable");
    known.push_back(lkAngebot);

    // Brine air coolers: like the DX offer, tables 13 and 14 come with the page 2 the report builds.
    known.push_back({"SLK_GerDat", sheetHead(231, 232, 11), {{-32768, 1, 2}}});
    known.push_back({"SLK_AngDat",
                     offerHead({224, 225, 226, 227, 228, 229, 230, 231, 232, 235, 236, 237, 238, 233}),
                     {{-32768, 1, 2}}});

    // Pump circulation, dry coolers and condensers share the offer head of one circuit.
    const std::vector<int> oneCircuitHead{100, 224, 101, 225, 102, 226, 103,
                                          227, 228, 230, 231, 232, 233, 229};
    // The pump-circulation offer, like the DX offer, gets its tables 13 and 14 with page 2.
    known.push_back({"PLK_GerDat", sheetHead(227, 228, 102), {{-32768, 1, 2}}});
    known.push_back({"PLK_AngDat", offerHead(oneCircuitHead), {{-32768, 1, 2}}});
    // Dry coolers: the certification mark (table 51) and the connection side (table 40, row 3);
    // the offer's tables 42 and 43 come with the page 2 the report builds.
    known.push_back({"SRK_GerDat", sheetHead(227, 228, 18), {{-32768, 1, 2}, {51, 1, 1}, {40, 3, 1}}});
    known.push_back({"SRK_AngDat", offerHead(oneCircuitHead), {{-32768, 1, 2}, {51, 1, 1}, {40, 3, 1}}});
    // The one-circuit condenser offer gets its tables 53 and 54 with page 2, which the report builds.
    known.push_back({"VFL_GerDat", sheetHead(227, 228, 85), {}});
    known.push_back({"VFL_AngDat", offerHead(oneCircuitHead), {}});
    // The multi-circuit offer: head, certification mark, the circuit table of ten columns with
    // one row more than the most the report keeps (it deletes before it compares), the end of
    // page 1 and page 2.
    known.push_back({"VFL_KAD_2",
                     offerHead({100, 224, 101, 225, 102, 226, 103, 227, 228, 71, 72, 73, 74, 80}),
                     {{-32768, 1, 1},
                      {-32764, 1, 2},
                      {43, 13, 10},
                      {71, 1, 1},
                      {50, 1, 3},
                      {51, 1, 5},
                      {52, 2, 2},
                      {53, 1, 1},
                      {54, 1, 1},
                      {55, 2, 2},
                      {56, 1, 1},
                      {57, 3, 4},
                      {58, 1, 1},
                      {59, 4, 2},
                      {60, 1, 2}}});

    // Spare parts: the head fields sit in the cells the spare-part writer fills.
    Needs ersatzGeraet{"ErsatzGeraet",
                       sheetHead(20, 21, 0),
                       {{101, 1, 3}, {103, 2, 2}, {104, 3, 1}, {105, 1, 1}, {106, 1, 1}}};
    known.push_back(ersatzGeraet);
    auto spareOfferHead = offerHead({10, 14, 11, 15, 12, 16, 13, 20, 21, 22, 23, 24, 25});
    known.push_back({"ErsatzAngebot",
                     spareOfferHead,
                     {{101, 1, 3},
                      {102, 4, 4},
                      {103, 2, 2},
                      {104, 3, 1},
                      {105, 1, 1},
                      {106, 1, 1},
                      {107, 8, 2},
                      {108, 1, 3}}});

    // Project sheets: page 1 and the pages inserted after it.
    known.push_back({"Projekt02", {}, projectPage(27, 9)});
    known.push_back({"Projekt02test", {}, projectPage(26, 9)});
    known.push_back({"DB_Auflist02", {}, projectPage(27, 11)});
    known.push_back({"DB_Auflist", {}, projectPage(26, 11)});

    // Article list: head line, project block, 57 position rows under the heading row, foot.
    known.push_back({"Art_Liste01", {}, {{11, 1, 3}, {12, 4, 3}, {13, 58, 7}, {14, 1, 1}}});
    return known;
}

void collectFields(const ReportTemplate::Paragraph& paragraph, std::map<int, QString>& fields) {
    for (const auto& run : paragraph.runs)
        if (run.field) fields[run.field->id] = run.field->name;
}

} // namespace

const std::vector<Needs>& knownTemplates() {
    static const std::vector<Needs> known = buildKnown();
    return known;
}

const Needs* needsOf(const QString& fileName) {
    QString name = QFileInfo(fileName).fileName();
    if (name.endsWith(QLatin1String(".tx"))) name.chop(3);
    for (const Needs& needs : knownTemplates())
        if (needs.name == name) return &needs;
    return nullptr;
}

QStringList checkFile(const QString& path) {
    // The reader refuses unreadable files, bad XML, ids used twice and nameless fields, with the
    // line and the id in its message.
    const ReportTemplate::ReadResult read = ReportTemplate::readFile(path);
    if (!read.content) return {read.error};

    const Needs* needs = needsOf(path);
    if (!needs) return {};

    std::map<int, QString> fields;
    std::map<int, std::pair<int, int>> tables; // id -> rows, columns
    for (const auto& block : read.content->blocks) {
        if (const auto* paragraph = std::get_if<ReportTemplate::Paragraph>(&block)) {
            collectFields(*paragraph, fields);
        } else if (const auto* table = std::get_if<ReportTemplate::Table>(&block)) {
            tables[table->id] = {table->rows, table->columns};
            for (const auto& row : table->cells)
                for (const auto& cell : row)
                    for (const auto& paragraph : cell)
                        collectFields(paragraph, fields);
        }
    }

    QStringList faults;
    for (const FieldNeed& need : needs->fields) {
        if (!fields.count(need.id))
            faults << QStringLiteral("%1: field %2 is missing (%3)")
                          .arg(path)
                          .arg(need.id)
                          .arg(QLatin1String(need.use));
    }
    for (const TableNeed& need : needs->tables) {
        const auto it = tables.find(need.id);
        if (it == tables.end()) {
            faults << QStringLiteral("%1: table %2 is missing (needs at least %3 rows and %4 columns)")
                          .arg(path)
                          .arg(need.id)
                          .arg(need.rows)
                          .arg(need.columns);
        } else if (it->second.first < need.rows || it->second.second < need.columns) {
            faults << QStringLiteral(
                          "%1: table %2 has %3 rows and %4 columns, needs at least %5 rows and %6 columns")
                          .arg(path)
                          .arg(need.id)
                          .arg(it->second.first)
                          .arg(it->second.second)
                          .arg(need.rows)
                          .arg(need.columns);
        }
    }
    return faults;
}

FolderResult checkFolder(const QString& folder) {
    FolderResult result;
    const QDir dir(folder);
    if (!dir.exists()) {
        result.faults << QStringLiteral("%1: no such folder").arg(folder);
        return result;
    }
    const QStringList files = dir.entryList({QStringLiteral("*.tx")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        ++result.files;
        result.faults << checkFile(dir.filePath(file));
    }
    if (files.isEmpty()) result.faults << QStringLiteral("%1: no templates (*.tx) in the folder").arg(folder);
    return result;
}

} // namespace TemplateCheck
