// Texts the user sees come from the string table in five languages. This scan reads the
// program's source and fails on a string literal handed to a place the user reads (a caption, a
// message box, a document field or cell) unless the list below allows it with its reason: marks,
// symbols, names the system fixes, and design captions that the language load replaces.
//
// What counts: a literal at the top level of such a call's arguments (alone, concatenated, or in
// QStringLiteral, QLatin1String, QString::fromUtf8, tr ...); a literal inside another call there
// (a field name in rows.value("x")) is data, not text. Literals without a letter (blanks, "%",
// "#1#") and names of objects and fields (identifiers with "_", a digit or an inner capital) are
// not texts. A message constant (S_Msg..., kMsg..., kText...) defined by a literal counts too.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// A literal the user would read, where it stands.
struct Finding {
    QString file; ///< path below app/
    int line = 0;
    QString literal; ///< as written between the quotes
    bool operator==(const Finding& other) const {
        return file == other.file && line == other.line && literal == other.literal;
    }
};

std::ostream& operator<<(std::ostream& out, const Finding& f) {
    return out << f.file.toStdString() << ":" << f.line << ": \"" << f.literal.toStdString() << "\"";
}

/// A literal allowed where it stands, and why.
struct Allowed {
    const char* file; ///< path below app/
    QStringList literals;
    const char* reason;
};

// Every entry says why the literal is no text of the table.
const Allowed kAllowed[] = {
    // Names the system fixes in every language.
    {"core/FormStartup.cpp", {"Velgo", "Frimo"}, "the company and the product name"},
    {"core/Cls_Controler_Start.cpp", {"Frimo"}, "the product name"},
    {"core/Cls_AppObject.cpp", {"Frimo"}, "the product name, in the caption before a language is known"},
    {"reports/window/FrmDatenblatt.cpp",
     {"Frimo", "&Datei", "&Hilfe"},
     "the product name; the menu titles are design captions the language load replaces"},
    {"reports/window/Cls_ProjectHelper.cpp", {"Frimo"}, "the product name"},
    {"projects/FrmProject.cpp",
     {"<artikelNr>"},
     "the place-holder article number of a hand-made project line"},
    {"selection/alv/FormAlv.cpp", {"Frimo"}, "the product name, as the caption of the YQ notice"},
    {"selection/variants/ChoicePosition.cpp", {"<artNr>"}, "the place-holder article number of a line"},
    {"selection/variants/Form_Varianten.cpp",
     {"VUSK-EN", "el. +/-"},
     "an accessory code, and the design caption of the electric-defrost switch the language load replaces"},
    {"selection/variants/VariantsDialogFrame.cpp",
     {"Aufruf aus dem Variantendialog"},
     "a marker the dialog hands to a search; never shown"},
    {"core/Cls_Controler_Search.cpp", {"preis asc"}, "a sort clause"},
    {"selection/common/ProductQueryBuilder.cpp", {"as Summe, "}, "a column alias of the product query"},
    {"rating/CalculatorPlk.cpp",
     {"Lufteintrittstemperatur tL1 <= Wärmeträgertemperatur tC1"},
     "the pump-circulation library's own warning, asked once in its place"},
    // Symbols.
    {"selection/MachineZusatz.cpp", {"wR=", "VR=", "Ws="}, "symbols of quantities"},
    {"selection/MachVerdprofi.cpp",
     {"Lwa              dB(A)", "Lpa               dB(A)  in          m",
      "Lpa               dB(A)  in          #3#"},
     "captions of symbols and units of the sound levels"},
    // Qt's own texts, translated by Qt's translation of the run's language.
    {"reports/window/ReportEditor.cpp",
     {"&Copy", "&Paste", "Select All"},
     "the entries of Qt's text editor menu, looked up in Qt's translation (QWidgetTextControl)"},
    // Design captions: the page or window sets the table's text when its language is loaded.
    {"options/DlgZu_PreisEinst.cpp",
     {"Preisangabe", "Rabatt", "Steuerart", "&Abbrechen", "&Ok"},
     "design captions the language load replaces"},
    {"options/DlgZu_Geodae.cpp", {"Abbrechen", "OK"}, "design captions the language load replaces"},
    {"options/DlgZu_LimitPages.cpp",
     {"Abbrechen", "Standard", "Weiter"},
     "design captions the language load replaces"},
    {"options/DlgZu_ZusatzDatenSole.cpp", {"OK"}, "the symbol caption of the button, as Qt's own OK"},
    {"options/DlgZu_ZusatzDaten.cpp", {"OK"}, "the symbol caption of the button, as Qt's own OK"},
    {"options/DlgZu_Typauswahl.cpp", {"Betriebsart"}, "a design caption the language load replaces"},
    {"selection/common/SelectionFrame.cpp",
     {"Speichern",
      "Speichern unter ...",
      "Export Csv",
      "Seite einrichten",
      "Drucken",
      "Druckereinrichtung",
      "Beenden",
      "Suchen",
      "Neue Werte",
      "Geräte-Datenblatt",
      "Angebots-Datenblatt",
      "Ausschreibung",
      "Geräteauswahl",
      "Profi-Auswahl",
      "Zubehör",
      "Projektverwaltung",
      "DB-Auflistung",
      "Leistungstoleranz",
      "Preisermittlung",
      "Schall",
      "Unit",
      "Geodätische Höhe",
      "Version",
      "Auswahl Zubehör",
      "Position für Projekt übernehmen",
      "Druckverlust",
      "QoVs-Vorgabe",
      "Zusatz-Daten",
      "Zusatz-Daten Sole",
      "X-Ändern",
      "Nachrechnen"},
     "design captions of the menus; the language load sets each from its text id"},
    // The state of an unfinished build.
    {"main.cpp",
     {"Frimo is being built: its windows are not there yet.\\n", "Program folder: %1"},
     "shown only when no window of the program could be built; it names the program folder for the "
     "developer"},
};

/// Calls that show their arguments to the user.
const QRegularExpression& sinkCall() {
    static const QRegularExpression pattern(QStringLiteral(
        R"(\b(setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|setTitle|)"
        R"(setLabelText|setItemText|setTabText|addItem|addItems|insertItem|addTab|addAction|addMenu|)"
        R"(ShowMsgbox|ShowMeldung|showMessageBox|information|warning|critical|question|about|SetField|)"
        R"(setTableCellText|setHeaderData|unit|LoadUnit)\s*\()"));
    return pattern;
}

/// Message constants defined by a literal.
const QRegularExpression& messageConstant() {
    static const QRegularExpression pattern(QStringLiteral(
        R"(\b(?:S_Msg|S_Text|kMsg|kText|I_Msg|I_Text)\w*\s*(?:=|\{)\s*(?:QStringLiteral|QLatin1String|QString)?\s*\(?\s*")"));
    return pattern;
}

/// Named constants (kName, S_Name) whose literal reads as prose: words with blanks between.
const QRegularExpression& proseConstant() {
    static const QRegularExpression pattern(QStringLiteral(
        R"(\bconst\s+(?:QString|char\s*\*\s*const|QLatin1String)\s+(?:k[A-Z]|S_)\w*\s*(?:=|\{)\s*)"
        R"((?:QStringLiteral|QLatin1String)?\s*\(?\s*")"));
    return pattern;
}

/// Calls that only wrap a literal into a text.
bool isWrapper(const QString& name) {
    static const QSet<QString> wrappers = {QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                           QStringLiteral("QString"),        QStringLiteral("fromUtf8"),
                                           QStringLiteral("fromLatin1"),     QStringLiteral("tr"),
                                           QStringLiteral("translate"),      QStringLiteral("qtText"),
                                           QStringLiteral("QStringView"),    QString()};
    return wrappers.contains(name);
}

/// The name of an object or a field, not a text: an identifier with "_", a digit or an inner
/// capital ("mnu_11", "FirmenName1", "mnuItemExport").
bool isName(const QString& literal) {
    static const QRegularExpression identifier(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9_]*$)"));
    static const QRegularExpression nameLike(QStringLiteral(R"([_0-9]|[a-z][A-Z])"));
    return identifier.match(literal).hasMatch() && nameLike.match(literal).hasMatch();
}

/// The text a literal's body stands for: "\\n" is a line break, "\\u2713" a check mark.
QString unescaped(const QString& body) {
    QString text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            text += body[i];
            continue;
        }
        const QChar next = body[++i];
        if (next == 'u' && i + 4 < body.size()) {
            text += QChar(body.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else if (next == 'n' || next == 'r' || next == 't') {
            text += QLatin1Char(' ');
        } else {
            text += next;
        }
    }
    return text;
}

bool hasLetter(const QString& body) {
    for (const QChar c : unescaped(body))
        if (c.isLetter()) return true;
    return false;
}

/// Words with blanks between, and no SQL statement.
bool isProse(const QString& body) {
    static const QRegularExpression words(QStringLiteral(R"(\p{L}\s+\p{L})"));
    static const QRegularExpression sql(QStringLiteral(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|CREATE)\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString text = unescaped(body);
    return words.match(text).hasMatch() && !sql.match(text).hasMatch();
}

/// The source without its comments, with every string literal's body kept at its place.
struct Lexed {
    QString code; ///< comments replaced by blanks (line breaks kept)
    struct Literal {
        qsizetype begin; ///< the opening quote
        qsizetype end;   ///< behind the closing quote
        QString body;
    };
    std::vector<Literal> literals;
};

Lexed lex(const QString& source) {
    Lexed out;
    out.code = source;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = source[i];
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            while (i < n && source[i] != '\n')
                out.code[i++] = ' ';
            continue;
        }
        if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            while (i < n && !(source[i] == '*' && i + 1 < n && source[i + 1] == '/')) {
                if (source[i] != '\n') out.code[i] = ' ';
                ++i;
            }
            if (i < n) out.code[i] = out.code[i + 1] = ' ';
            i += 2;
            continue;
        }
        if (c == '\'') {
            // A character literal: '"' must not open a string.
            ++i;
            while (i < n && source[i] != '\'') {
                if (source[i] == '\\') ++i;
                ++i;
            }
            ++i;
            continue;
        }
        if (c == '"') {
            const bool raw = i > 0 && source[i - 1] == 'R';
            const qsizetype begin = i;
            if (raw) {
                const qsizetype open = source.indexOf('(', i);
                const QString closing = QLatin1Char(')') + source.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const qsizetype close = source.indexOf(closing, open);
                const qsizetype end = close < 0 ? n : close + closing.size();
                out.literals.push_back({begin, end, source.mid(open + 1, close - open - 1)});
                i = end;
                continue;
            }
            ++i;
            QString body;
            while (i < n && source[i] != '"' && source[i] != '\n') {
                if (source[i] == '\\' && i + 1 < n) body += source[i++];
                body += source[i++];
            }
            ++i;
            out.literals.push_back({begin, i, body});
            continue;
        }
        ++i;
    }
    return out;
}

/// The literals of one source text that the user would read.
std::vector<Finding> scan(const QString& file, const QString& source) {
    const Lexed lexed = lex(source);
    const QString& code = lexed.code;
    const auto lineOf = [&code](qsizetype at) { return int(code.left(at).count(QLatin1Char('\n'))) + 1; };
    const auto literalAt = [&lexed](qsizetype at) -> const Lexed::Literal* {
        for (const Lexed::Literal& l : lexed.literals)
            if (l.begin == at) return &l;
        return nullptr;
    };
    std::vector<Finding> findings;
    const auto add = [&](qsizetype at, const QString& body) {
        if (!hasLetter(body) || isName(body)) return;
        findings.push_back({file, lineOf(at), body});
    };
    // A unit text is symbols and unit marks ("tc[#1#]", "QR [#8#]"); a word between them is
    // text the user reads ("Qc[#8#] bei tc").
    const auto addUnitText = [&](qsizetype at, const QString& body) {
        if (isProse(body)) findings.push_back({file, lineOf(at), body});
    };
    for (auto it = sinkCall().globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString sink = match.captured(1);
        // The call's arguments: a stack of the calls around each point, the sink's own first.
        QStringList calls{QString()};
        int argument = 0;
        qsizetype i = match.capturedEnd();
        while (i < code.size() && !calls.isEmpty()) {
            const QChar c = code[i];
            if (c == '"') {
                const Lexed::Literal* literal = literalAt(i);
                if (literal == nullptr) break;
                bool wrapped = true;
                for (qsizetype k = 1; k < calls.size(); ++k)
                    wrapped = wrapped && isWrapper(calls[k]);
                // A document field's first argument is its name.
                const bool fieldName = sink == QLatin1String("SetField") && argument == 0;
                const bool unitText = sink == QLatin1String("unit") || sink == QLatin1String("LoadUnit");
                if (wrapped && !fieldName && unitText) addUnitText(i, literal->body);
                if (wrapped && !fieldName && !unitText) add(i, literal->body);
                i = literal->end;
                continue;
            }
            if (c == '(') {
                // The name before the parenthesis: "QStringLiteral", "value", "" for a grouping.
                qsizetype k = i;
                while (k > 0 && code[k - 1].isSpace())
                    --k;
                const qsizetype end = k;
                while (k > 0 && (code[k - 1].isLetterOrNumber() || code[k - 1] == '_'))
                    --k;
                calls.append(code.mid(k, end - k));
            } else if (c == ')') {
                calls.removeLast();
            } else if (c == ',' && calls.size() == 1) {
                ++argument;
            } else if (c == ';' || c == '{') {
                break;
            }
            ++i;
        }
    }
    for (auto it = messageConstant().globalMatch(code); it.hasNext();) {
        const qsizetype quote = it.next().capturedEnd() - 1;
        if (const Lexed::Literal* literal = literalAt(quote); literal != nullptr && hasLetter(literal->body))
            findings.push_back({file, lineOf(quote), literal->body});
    }
    for (auto it = proseConstant().globalMatch(code); it.hasNext();) {
        const qsizetype quote = it.next().capturedEnd() - 1;
        const Lexed::Literal* literal = literalAt(quote);
        const bool counted = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.line == lineOf(quote) && literal != nullptr && f.literal == literal->body;
        });
        if (literal != nullptr && !counted && isProse(literal->body))
            findings.push_back({file, lineOf(quote), literal->body});
    }
    return findings;
}

bool allowed(const Finding& f) {
    for (const Allowed& a : kAllowed)
        if (f.file == QLatin1String(a.file) && a.literals.contains(f.literal)) return true;
    return false;
}

TEST(UserTextScan, FindsTheLiteralsAUserWouldRead) {
    struct Case {
        const char* name;
        const char* source;
        QStringList literals;
    };
    const Case cases[] = {
        {"a caption", "label->setText(QStringLiteral(\"Abbrechen\"));", {"Abbrechen"}},
        {"a concatenated message",
         "c->ShowMsgbox(c->LoadString(12) + QStringLiteral(\" existiert nicht.\"));",
         {" existiert nicht."}},
        {"a plain literal in a title", "setWindowTitle(\"Version\");", {"Version"}},
        {"tr does not translate by itself",
         "menu.addAction(tr(\"&Copy\"), this, &QTextEdit::copy);",
         {"&Copy"}},
        {"a line further down", "int a;\n\nbox->setToolTip(QLatin1String(\"Hilfe\"));", {"Hilfe"}},
        {"a document cell", "doc.setTableCellText(11, 1, 3, QString::fromUtf8(\"Artikel\"));", {"Artikel"}},
        {"a document field's text but not its name",
         "h.SetField(QStringLiteral(\"Einheit\"), QStringLiteral(\"min-1\"));",
         {"min-1"}},
        {"a message constant",
         "const QString S_MsgDatei = QStringLiteral(\"Die Datei fehlt.\");",
         {"Die Datei fehlt."}},
        {"a constant that reads as prose",
         "const QString kNoValue = QStringLiteral(\"KEIN WERT\");",
         {"KEIN WERT"}},
        {"a constant of one word is a name", "const QString kMode = QStringLiteral(\"elektrisch\");", {}},
        {"a table text", "label->setText(c->LoadString(1302));", {}},
        {"marks, blanks and unit marks",
         "edit->setText(QStringLiteral(\"[\") + unit(\"#1#\") + QStringLiteral(\" ] \"));",
         {}},
        {"a field name inside another call",
         "box->setText(rows.value(QStringLiteral(\"bez\")).toString());",
         {}},
        {"object names", "addAction(menu, \"mnu_11\", caption); addMenu(bar, \"mnuItemExport\");", {}},
        {"a comment", "// label->setText(QStringLiteral(\"Abbrechen\"));\n/* setTitle(\"Rabatt\") */", {}},
        {"a quote as a character", "if (c == '\"') box->setText(text);", {}},
        {"a literal outside a sink", "const QString sql = QStringLiteral(\"SELECT bez FROM t\");", {}},
        {"a statement is no prose", "const QString kSelect = QStringLiteral(\"SELECT bez FROM t\");", {}},
        {"a word in a unit text", "set(\"WVLstg\", unit(\"Qc[#8#] bei tc\"));", {"Qc[#8#] bei tc"}},
        {"unit symbols", "set(\"W\", c.LoadUnit(QStringLiteral(\"tL 1[#1#]\")) + unit(\"QR [#8#]\"));", {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const Finding& f : scan(QStringLiteral("x.cpp"), QString::fromUtf8(c.source)))
            found << f.literal;
        EXPECT_EQ(found, c.literals) << c.name;
    }
    const std::vector<Finding> lines =
        scan(QStringLiteral("x.cpp"), QStringLiteral("a;\nb;\nx->setText(\"Neu\");"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 3);
}

TEST(UserTextScan, TheProgramShowsNoLiteralOutsideTheTableAndTheList) {
    const QString root = QStringLiteral(FRIMO_SOURCE_DIR "/app/");
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    std::map<QString, int> used; // allow-list entries seen, so that stale ones show
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        const QString relative = file.fileName().mid(root.size());
        for (const Finding& f : scan(relative, QString::fromUtf8(file.readAll()))) {
            if (allowed(f))
                used[f.file + QLatin1Char('|') + f.literal]++;
            else
                ADD_FAILURE() << f << " is shown to the user but is not a text of the string table";
        }
    }
    EXPECT_GT(files, 100);
    for (const Allowed& a : kAllowed)
        for (const QString& literal : a.literals)
            EXPECT_TRUE(used.count(QLatin1String(a.file) + QLatin1Char('|') + literal))
                << a.file << ": \"" << literal.toStdString() << "\" is allowed but no longer found";
}

} // namespace
