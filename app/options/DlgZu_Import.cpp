/*
 * Lets the user browse volumes and folders for a logo picture, previews it and passes its path to
 * the layout page. m_folder and m_drive hold the current place; setFolder changes them together
 * and then rebuilds the lists from them. The path field ties the page together: browsing writes
 * it, Enter interprets it, and the take-over button reads it alone. m_filling is raised while code
 * changes the lists or the volume box, because their signals would otherwise start further
 * navigation.
 */
#include "options/DlgZu_Import.h"

#include "core/Cls_Controler.h"
#include "core/Twips.h"
#include "core/model/ProgramPaths.h"
#include "options/DlgZu_Layout.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>

using namespace frimo::options;

namespace {

enum TextId : int16_t {
    kTextSucheNach = 1382,
    kTextAbbrechen = 1362,
    kTextUebernehmen = 1383,
    kTextUebernommen = 1972,
    kMsgKeineBilddatei = 1973,
    kMsgLaufwerk = 1974,
};

// Kept in lower case, since isPictureName lowers a suffix before it looks here.
const QStringList kPictureSuffixes = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("gif"),
                                      QStringLiteral("png")};

// Makes the path absolute and resolves "." and ".." so that folders compare and join predictably:
// "/home/a/../b/" becomes "/home/b". Only the root keeps its slash.
QString cleanFolder(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

/// The mounted volume that holds the path (the root "/" at least).
QString volumeOf(const QString& path) {
    const QString root = QStorageInfo(path).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

// The default for m_readable, used until setVolumeCheck puts another test in its place.
bool readable(const QString& root) {
    const QFileInfo info(root);
    return info.isDir() && info.isReadable() && QDir(root).exists();
}

/// Arrow keys in the file list move the preview with the selection.
class FileKeys : public QObject {
public:
    FileKeys(QObject* parent, std::function<void()> onMove) : QObject(parent), m_onMove(std::move(onMove)) {}

protected:
    // Waits for the release of the key because the list moves its current item on the press; by
    // then showSelectedFile finds the new item. The event is passed on, so the list's own handling
    // is unaffected.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) m_onMove();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onMove;
};

} // namespace

DlgZu_Import::DlgZu_Import(QWidget* parent) : DlgZu_Page(parent), m_readable(readable) {
    setObjectName(QStringLiteral("DlgZu_Import"));
    setSizeTwips(this, 8475, 4290);
    m_lblSucheNach = addLabel(this, QStringLiteral("lbl_SucheNach"), 120, 120, 8235, 375, true);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(12);
    heading.setBold(true);
    m_lblSucheNach->setFont(heading);
    m_tfPath = addField(this, QStringLiteral("tf_path"), 120, 600, 8235, 315, QString());
    m_drive1 = new QComboBox(this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->setGeometry(frimo::twipsRect(120, 1080, 2400, 315, m_drive1));
    m_dir1 = new QListWidget(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->setGeometry(frimo::twipsRect(120, 1500, 2400, 2040, m_dir1));
    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("file1"));
    m_file1->setGeometry(frimo::twipsRect(2640, 1080, 2460, 2460, m_file1));
    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(frimo::twipsRect(5220, 1080, 3135, 2895, m_image1));
    m_image1->setFrameShape(QFrame::Box);
    m_image1->setScaledContents(true);
    m_cmdAbbrechen = addButton(this, QStringLiteral("cmd_Abbrechen"), 120, 3720, 1815, 375);
    m_cmdUebernehmen = addButton(this, QStringLiteral("cmd_uebernehmen"), 2160, 3720, 2880, 375);
    UserControl_AddLabelBez(QStringLiteral("Bilder in Report einfügen (bmp, jpg, gif)"),
                            QStringLiteral("Abbrechen"), QStringLiteral("Logo übernehmen"));

    // Filling the box also changes its index, and clearing it gives -1; neither is a choice by the
    // user.
    connect(m_drive1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0) setDrive(m_drive1->itemData(index).toString());
    });
    // The path is fetched as a copy before setFolder runs. That matters because setFolder clears
    // this list and so deletes the item.
    connect(m_dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(item->data(Qt::UserRole).toString()); });
    // A folder chosen (a click, the arrow keys) shows its pictures at once; a double click or
    // Enter opens it.
    connect(m_dir1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!m_filling && item != nullptr) chooseListedFolder(item->data(Qt::UserRole).toString());
    });
    connect(m_file1, &QListWidget::itemPressed, this, [this] { showSelectedFile(); });
    // The list is the filter's parent and deletes it along with itself.
    m_file1->installEventFilter(new FileKeys(m_file1, [this] { showSelectedFile(); }));
    connect(m_tfPath, &QLineEdit::returnPressed, this, &DlgZu_Import::applyTypedPath);
    connect(m_cmdAbbrechen, &QPushButton::clicked, this, &DlgZu_Import::Abbrechen);
    connect(m_cmdUebernehmen, &QPushButton::clicked, this, &DlgZu_Import::Uebernehmen);

    fillDrives();
    const QString start = cleanFolder(QDir::currentPath());
    // m_drive is set before setFolder, which therefore sees no change of volume for the start
    // folder. The guard around the index keeps the box from calling setDrive, which would go to
    // the volume's root instead.
    m_drive = volumeOf(start);
    m_filling = true;
    m_drive1->setCurrentIndex(m_drive1->findData(m_drive));
    m_filling = false;
    setFolder(start);
}

void DlgZu_Import::UserControl_AddLabelBez(const QString& suche, const QString& abbrechen,
                                           const QString& uebernehmen) {
    m_lblSucheNach->setText(suche);
    m_cmdAbbrechen->setText(abbrechen);
    m_cmdUebernehmen->setText(uebernehmen);
}

void DlgZu_Import::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    UserControl_AddLabelBez(c->LoadString(kTextSucheNach), c->LoadString(kTextAbbrechen),
                            c->LoadString(kTextUebernehmen));
}

// Judges the name alone, by what follows the last dot: "logo.v2.PNG" passes as "png". Whether the
// content is a picture shows only when it is loaded.
bool DlgZu_Import::isPictureName(const QString& name) {
    return kPictureSuffixes.contains(QFileInfo(name).suffix().toLower());
}

// Avoids a double slash at the root: "/" and "a" give "/a", while "/home" and "a" give "/home/a".
// An empty name gives the folder with its closing slash, which setFolder uses for the path field.
QString DlgZu_Import::joined(const QString& name) const {
    return m_folder.endsWith(QLatin1Char('/')) ? m_folder + name : m_folder + QLatin1Char('/') + name;
}

void DlgZu_Import::fillDrives() {
    m_filling = true;
    m_drive1->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) continue;
        const QString root = volume.rootPath();
        // A root can be mounted more than once; it is listed a single time, so that findData leads
        // to one entry.
        if (m_drive1->findData(root) >= 0) continue;
        m_drive1->addItem(root, root);
    }
    if (m_drive1->findData(QStringLiteral("/")) < 0)
        m_drive1->insertItem(0, QStringLiteral("/"), QStringLiteral("/"));
    m_filling = false;
}

// The box moves to the new root before anything is tested. m_drive still names the old volume if
// the test fails, and errorhandlersub relies on that to put the box back. The readability check
// comes before setFolder, so a volume it refuses changes neither folder nor lists.
void DlgZu_Import::setDrive(const QString& root) {
    if (m_drive1->findData(root) < 0) m_drive1->addItem(root, root);
    m_filling = true;
    m_drive1->setCurrentIndex(m_drive1->findData(root));
    m_filling = false;
    if (!m_readable(root) || !setFolder(root)) {
        errorhandlersub(kErrDeviceUnavailable);
        return;
    }
    m_drive = root;
    errorhandlersub(0);
}

void DlgZu_Import::setVolumeCheck(VolumeCheck check) {
    // An empty function restores the default test; calling an empty std::function would throw.
    m_readable = check ? std::move(check) : VolumeCheck(readable);
}

void DlgZu_Import::errorhandlersub(int errorNumber) {
    if (errorNumber != kErrDeviceUnavailable) return;
    if (Cls_Controler* c = controller()) c->ShowMsgbox(c->LoadString(kMsgLaufwerk));
    const QString home = volumeOf(frimo::programFolder());
    // The program's own volume can be read; should it not, the lists stay where they were.
    if (home != m_drive1->currentData().toString() && m_readable(home)) {
        setDrive(home);
    } else {
        m_filling = true;
        m_drive1->setCurrentIndex(m_drive1->findData(m_drive));
        m_filling = false;
    }
}

// All tests come before the first change, which is why a refused path leaves the page as it was. A
// folder on another volume moves the volume box along, adding an entry if needed. m_folder has to
// be set before the two fill methods, as both read it.
bool DlgZu_Import::setFolder(const QString& path) {
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.isDir() || !info.isReadable()) return false;
    m_folder = cleanFolder(path);
    const QString volume = volumeOf(m_folder);
    if (volume != m_drive) {
        m_drive = volume;
        if (m_drive1->findData(volume) < 0) m_drive1->addItem(volume, volume);
        m_filling = true;
        m_drive1->setCurrentIndex(m_drive1->findData(volume));
        m_filling = false;
    }
    fillFolders();
    fillFiles();
    // The folder with a "/" after it; the root is "/" alone.
    m_tfPath->setText(joined(QString()));
    return true;
}

// A blank path, a missing picture or a folder that cannot be opened all lead to the default logo's
// folder. If that cannot be opened either, setFolder leaves the lists alone.
void DlgZu_Import::openAt(const QString& path) {
    const QFileInfo picture(path.trimmed());
    if (!path.trimmed().isEmpty() && picture.isFile() && setFolder(picture.absolutePath())) return;
    setFolder(QFileInfo(DlgZu_Layout::defaultLogoPath()).absolutePath());
}

// Unlike setFolder, this does not rebuild the folder list, so the arrow keys can go on from the
// current row. The rows stay usable although m_folder changes, because each carries its full path.
void DlgZu_Import::chooseListedFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable()) return;
    m_folder = cleanFolder(path);
    fillFiles();
    m_tfPath->setText(joined(QString()));
}

void DlgZu_Import::fillFolders() {
    // The earlier value is put back at the end, so a caller that had raised the guard keeps it.
    const bool filling = m_filling;
    m_filling = true;
    m_dir1->clear();
    // The way from the root to the folder, then its subfolders, each indented by its depth.
    QStringList chain;
    // Climbs from the folder to the root, putting each parent in front. For "/home/a" the chain is
    // "/", "/home", "/home/a", indented by 0, 2 and 4 spaces; depth ends at 3, so the subfolders
    // get 6.
    for (QDir dir(m_folder);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        // The root has no file name, so its whole path is shown.
        const QString name = depth == 0 ? path : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, m_dir1);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    // Done before the subfolders are added, while the last row is still the folder itself.
    m_dir1->setCurrentRow(m_dir1->count() - 1);
    const QStringList children =
        QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + child, m_dir1);
        item->setData(Qt::UserRole, joined(child));
    }
    m_filling = filling;
}

void DlgZu_Import::fillFiles() {
    m_file1->clear();
    const QStringList files = QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : files)
        if (isPictureName(name)) m_file1->addItem(name);
    if (m_file1->count() == 0) m_image1->clear();
}

// The full path goes into the field because Uebernehmen takes it from there, not from the list.
void DlgZu_Import::showSelectedFile() {
    QListWidgetItem* item = m_file1->currentItem();
    if (item == nullptr) return;
    const QString path = joined(item->text());
    m_tfPath->setText(path);
    loadPreview(path);
}

// Loads into a local pixmap first, so a file that fails to load leaves the shown picture in place.
bool DlgZu_Import::loadPreview(const QString& path) {
    QPixmap picture;
    if (!QFileInfo(path).isFile() || !picture.load(path)) return false;
    m_image1->setPixmap(picture);
    return true;
}

// A typed picture is previewed without moving the lists to its folder. Other text is tried as a
// folder; when that fails, the text stays and the cursor goes to its end for correction.
void DlgZu_Import::applyTypedPath() {
    const QString typed = m_tfPath->text().trimmed();
    if (isPictureName(typed) && QFileInfo(typed).isFile()) {
        loadPreview(typed);
        return;
    }
    // A folder opens (on its volume); anything else leaves the lists where they are.
    if (!setFolder(typed)) m_tfPath->setCursorPosition(int(m_tfPath->text().size()));
}

void DlgZu_Import::Uebernehmen() {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    // Only a picture that loads is worth a logo: a folder or a misspelt name is none.
    const QString path = m_tfPath->text().trimmed();
    // Loaded only to prove that the file is a picture; what is handed on is the path.
    QPixmap check;
    if (!isPictureName(path) || !QFileInfo(path).isFile() || !check.load(path)) {
        c->ShowMsgbox(c->LoadString(kMsgKeineBilddatei));
        return;
    }
    c->ShowMsgbox(QFileInfo(path).fileName() + QLatin1Char(' ') + c->LoadString(kTextUebernommen));
    if (m_window == nullptr) return;
    m_window->UserControlshowhide(Form_DlgZu::I_PageLayout);
    m_window->setlogopfad(path);
}

void DlgZu_Import::Abbrechen() {
    if (m_window != nullptr) m_window->UserControlshowhide(Form_DlgZu::I_PageLayout);
}
