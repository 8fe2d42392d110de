#pragma once
// The picture import (page 0): the user looks for a logo picture on the machine's volumes,
// sees it and hands its path to the document layout page. The volumes are the mounted file
// systems; paths use "/". Both buttons lead back to the layout page.

#include "options/DlgZu_Page.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class DlgZu_Import : public DlgZu_Page {
    Q_OBJECT
public:
    /// The error of a volume that cannot be read (no medium, no permission).
    static constexpr int kErrDeviceUnavailable = 68;

    explicit DlgZu_Import(QWidget* parent = nullptr);

    void SpracheUmsetzen(int16_t language) override;
    void UserControl_AddLabelBez(const QString& suche, const QString& abbrechen, const QString& uebernehmen);
    /// 68: the volume cannot be read: message 1974, back on the program folder's volume.
    /// Every other number does nothing.
    void errorhandlersub(int errorNumber);

    /// The volume (its root) and the folder shown; the folder's path has no trailing "/" but
    /// at the root.
    QString drive() const { return m_drive; }
    QString folder() const { return m_folder; }
    /// Chooses a volume by its root: the folder list goes to its root.
    void setDrive(const QString& root);
    /// Shows a folder; false (nothing moves) when it is none.
    bool setFolder(const QString& path);
    /// Where the page opens: the folder of the picture `path` names, else the folder of the
    /// program's own logo; its pictures are listed at once.
    void openAt(const QString& path);

    /// "Logo übernehmen": the path field must name a picture that loads.
    void Uebernehmen();
    void Abbrechen();
    /// Enter in the path field: a picture is shown, a folder is opened.
    void applyTypedPath();

    /// The pictures the file list offers (any letter case).
    static bool isPictureName(const QString& name);

    /// Which volume roots can be read; a test replaces it to reach the cases a running
    /// machine cannot produce (the program's own volume gone).
    using VolumeCheck = std::function<bool(const QString& root)>;
    void setVolumeCheck(VolumeCheck check);

private:
    void fillDrives();
    void fillFolders();
    void fillFiles();
    /// A folder chosen in the folder list: its pictures are listed at once, the list stays.
    void chooseListedFolder(const QString& path);
    /// The file list's current file: path field and preview.
    void showSelectedFile();
    bool loadPreview(const QString& path);
    QString joined(const QString& name) const;

    QLabel* m_lblSucheNach;
    QLineEdit* m_tfPath;
    QLabel* m_image1;
    QComboBox* m_drive1;
    QListWidget* m_dir1;
    QListWidget* m_file1;
    QPushButton* m_cmdAbbrechen;
    QPushButton* m_cmdUebernehmen;
    QString m_drive;
    QString m_folder;
    bool m_filling = false;
    VolumeCheck m_readable;
};
