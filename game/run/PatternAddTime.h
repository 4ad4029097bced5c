#pragma once

namespace zuli {

// The one pending goal time bonus: granted once the run passes fDistance.
struct PatternAddTime {
    float fDistance = 0;
    float fAddTime = 0;

    void Init() { fDistance = fAddTime = 0; }
    void SetData(float fDis, float fTime) {
        fDistance = fDis;
        fAddTime = fTime;
    }
    // Pending when both are above 0.
    bool GetData() const { return fDistance > 0 && fAddTime > 0; }
};

}  // namespace zuli
