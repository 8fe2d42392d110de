#pragma once
// The DX data access: runs the DX product query into a new CLS_LKDSet (one row per unit and fan
// speed, with the capacity points and correction factors as arrays), and answers the DX
// refrigerant list and the version-table look-ups.

#include "core/SearchRequest.h"
#include "selection/lkr/CLS_LKDSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <memory>

class Cls_DAO_Standard {
public:
    /// Version-table rows.
    static constexpr int I_VersionDownload = 19999;
    static constexpr int I_VersionSystemName = 29999;
    static constexpr int I_VersionSystemJahr = 39999;

    /// The product connection by default; tests and benchmarks give their own.
    explicit Cls_DAO_Standard(const QSqlDatabase& db = QSqlDatabase());

    /// Runs the request's query and returns the new set (kept as LkdsetVorab). Throws SqlError
    /// (statement, missing column, missing price factor, a unit with no or more than two fan
    /// speeds) or RecordSetError (a value that is no number); no set is returned then.
    std::shared_ptr<CLS_LKDSet> getStandadData(const SearchRequest& request);
    std::shared_ptr<CLS_LKDSet> LkdsetVorab;

    /// Codes and names of the DX refrigerants in ascending code order; false (both lists
    /// untouched) when there is none.
    bool GetLKDKaeltemittel(QVector<int16_t>& i_KaeltM, QStringList& s_KaeltM);
    QString getSystemName() { return versionText(I_VersionSystemName); }
    QString getSystemJahr() { return versionText(I_VersionSystemJahr); }
    QString getDownloadPath() { return versionText(I_VersionDownload); }

private:
    QSqlDatabase database() const;
    QString versionText(int id);

    QSqlDatabase m_db;
};
