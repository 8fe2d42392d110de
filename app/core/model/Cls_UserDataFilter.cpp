#include "core/model/Cls_UserDataFilter.h"

#include <stdexcept>
#include <string>

namespace {

template <typename List> auto circuitValue(const List& values, int16_t KreisId, const char* what) {
    if (KreisId < 1 || KreisId > values.size())
        throw std::out_of_range(std::string(what) + ": circuit " + std::to_string(KreisId) +
                                " is not stored");
    return values[KreisId - 1];
}

void requireSlot(int16_t Index) {
    if (Index < 0 || Index >= Cls_UserDataFilter::kGeraeteDatenSlots)
        throw std::out_of_range("device-data slot " + std::to_string(Index) + " is outside 0 to 6");
}

} // namespace

QVariant Cls_UserDataFilter::getKreislIdKr(int16_t KreisId) const {
    return circuitValue(m_kreislaufId, KreisId, "circuit id");
}

QVariant Cls_UserDataFilter::getKaeltemittelAlv(int16_t KreisId) const {
    return circuitValue(m_kaeltemittelAlv, KreisId, "circuit refrigerant");
}

QVariant Cls_UserDataFilter::getsKaeltemittelAlv(int16_t KreisId) const {
    return circuitValue(m_sKaeltemittelAlv, KreisId, "circuit refrigerant designation");
}

QVariant Cls_UserDataFilter::getLufteintrittAlv(int16_t KreisId) const {
    return circuitValue(m_lufteintrittAlv, KreisId, "circuit air inlet temperature");
}

double Cls_UserDataFilter::getVerfluessigerTemp(int16_t KreisId) const {
    return circuitValue(m_verfluessigerTemp, KreisId, "circuit condensing temperature");
}

double Cls_UserDataFilter::getHeissgasTemp(int16_t KreisId) const {
    return circuitValue(m_heissgasTemp, KreisId, "circuit hot-gas temperature");
}

double Cls_UserDataFilter::getTOH(int16_t KreisId) const {
    return circuitValue(m_toh, KreisId, "circuit TOH");
}

QVariant Cls_UserDataFilter::getKaelteleistungAlv(int16_t KreisId) const {
    return circuitValue(m_kaelteleistungAlv, KreisId, "circuit capacity");
}

QVariantList& Cls_UserDataFilter::geraeteDatenSlots() {
    if (GeraeteDaten.typeId() != QMetaType::QVariantList) {
        // Nothing stored yet, or a list of numbers stored by the advanced-selection panel.
        const QVariantList stored = GeraeteDaten.isValid() ? GeraeteDaten.toList() : QVariantList();
        GeraeteDaten = stored;
    }
    auto& values = *static_cast<QVariantList*>(GeraeteDaten.data());
    while (values.size() < kGeraeteDatenSlots)
        values.append(QVariant());
    return values;
}

void Cls_UserDataFilter::LetGeraeteDaten(int16_t Index, QVariant& Wert) {
    requireSlot(Index);
    QVariantList& values = geraeteDatenSlots();
    const bool empty = !Wert.isValid() || (Wert.typeId() == QMetaType::QString && Wert.toString().isEmpty());
    if (empty) {
        Wert = QStringLiteral("99");
        return;
    }
    values[Index] = Wert;
}

QVariant Cls_UserDataFilter::getGeraeteDaten(int16_t Index) {
    requireSlot(Index);
    return geraeteDatenSlots()[Index];
}

void Cls_UserDataFilter::resetSearchFlags() {
    b_NoCheckQ = false;
    b_CheckTableGruppe = false;
    b_TypAuswahlAlv = false;
    b_TypAuswahlDX = false;
    s_TypBezVorgabe.clear();
    s_BetriebsArtVorgabe.clear();
    sTypauswahl.clear();
}

Cls_UserDataFilter::SearchFlagsGuard::SearchFlagsGuard(Cls_UserDataFilter& filter)
    : m_filter(filter), m_saved{filter.b_NoCheckQ,     filter.b_CheckTableGruppe, filter.b_TypAuswahlAlv,
                                filter.b_TypAuswahlDX, filter.s_TypBezVorgabe,    filter.s_BetriebsArtVorgabe,
                                filter.sTypauswahl} {}

Cls_UserDataFilter::SearchFlagsGuard::~SearchFlagsGuard() {
    m_filter.b_NoCheckQ = m_saved.b_NoCheckQ;
    m_filter.b_CheckTableGruppe = m_saved.b_CheckTableGruppe;
    m_filter.b_TypAuswahlAlv = m_saved.b_TypAuswahlAlv;
    m_filter.b_TypAuswahlDX = m_saved.b_TypAuswahlDX;
    m_filter.s_TypBezVorgabe = m_saved.s_TypBezVorgabe;
    m_filter.s_BetriebsArtVorgabe = m_saved.s_BetriebsArtVorgabe;
    m_filter.sTypauswahl = m_saved.sTypauswahl;
}
