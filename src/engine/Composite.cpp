/*
 * Builds the composite chart from the natal and partner slots by averaging. CombinedInput averages
 * the Julian days and coordinates. ComputeComposite takes midpoints of the longitudes and then
 * fills signs and rulers. The house pass runs last because HouseOf reads the composite's own
 * cusps, so those cusps must already be set.
 */
#include "engine/Composite.h"

#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/SignsAndHouses.h"
#include "engine/TimeBase.h"

namespace orvelan {

Clovek CombinedInput(const Clovek& a, const Clovek& b) {
    Clovek c;
    c.ID = -2;
    c.Sex = 2;
    c.JD = (a.JD + b.JD) / 2.0;
    // DatumCas is rederived from the averaged JD, so the year checks see the mean moment.
    c.DatumCas = CivilFromJulianDay(c.JD);
    c.Zona = 0.0;
    c.CasNeznamy = a.CasNeznamy || b.CasNeznamy;
    c.Dum = a.Dum;
    c.MistoID = 0;
    c.MistoSirka = (a.MistoSirka + b.MistoSirka) / 2.0;
    c.MistoDelka = (a.MistoDelka + b.MistoDelka) / 2.0;
    c.stat = 0;
    return c;
}

void ComputeComposite(EngineState& e) {
    const ChartData& a = e.chart[slot::Nat];
    const ChartData& b = e.chart[slot::Par];
    ChartData& c = e.chart[slot::Composite];
    c.ResetPositions();
    const ChartValidity v = ValidityOf(e, slot::Composite);

    auto signAndRuler = [&](PL& p) {
        p.znameni = SignOf(p.delka);
        p.Vladce = e.rulers[p.znameni];
    };

    if (v.timeKnown) {
        // Only the first six cusps are midpointed; each opposite cusp is placed 180 degrees away,
        // so every pair stays exactly opposed.
        for (int i = obj::FirstCusp; i < obj::FirstCusp + 6; ++i) {
            const double la = a.pl[i].delka, lb = b.pl[i].delka;
            if (!IsSet(la) || !IsSet(lb)) continue;
            const double m = MidpointLongitude(la, lb);
            c.pl[i].delka = Normalize360(m);
            c.pl[i + 6].delka = Normalize360(m + 180.0);
        }
        for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i)
            if (IsSet(c.pl[i].delka)) signAndRuler(c.pl[i]);
    }

    for (int i = 1; i <= obj::LastLot; ++i) {
        if (!v.HasObject(i)) continue;
        const PL& pa = a.pl[i];
        const PL& pb = b.pl[i];
        if (!IsSet(pa.delka) || !IsSet(pb.delka)) continue;
        PL& p = c.pl[i];
        p.delka = MidpointLongitude(pa.delka, pb.delka);
        // Latitude and declination are averaged only up to the minor bodies; later objects get a
        // longitude only.
        if (i <= obj::LastMinorBody) {
            p.sirka = (pa.sirka + pb.sirka) / 2.0;
            p.deklinace = (pa.deklinace + pb.deklinace) / 2.0;
        }
        signAndRuler(p);
    }

    if (v.timeKnown) {
        for (int i = 1; i <= obj::LastLot; ++i) {
            PL& p = c.pl[i];
            if (!IsSet(p.delka)) continue;
            p.Dum = HouseOf(c, p.delka);
            const int r = p.Vladce;
            // A ruler number outside 1..obj::Count gives house 0.
            p.VladcevDome = r >= 1 && r <= obj::Count ? HouseOf(c, c.pl[r].delka) : 0;
        }
    }
}

}  // namespace orvelan
