#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace merrowin::engine {

// A Catmull-Rom curve through its way points, cut into `resolution` straight pieces between each pair
// and walked at an even speed: At(t) for t in [0, 1] runs from the first point to the last. The ends
// are continued by mirroring their neighbour, so the curve leaves and reaches them smoothly.
class CatmullRomPath {
public:
    CatmullRomPath(const std::vector<glm::vec3>& wayPoints, int resolution = 10) {
        if (wayPoints.empty()) return;
        if (resolution < 1) resolution = 1;
        const std::size_t count = wayPoints.size();
        const auto point = [&](std::ptrdiff_t i) -> glm::vec3 {
            if (i < 0) return count > 1 ? 2.0f * wayPoints[0] - wayPoints[1] : wayPoints[0];
            if (static_cast<std::size_t>(i) >= count)
                return count > 1 ? 2.0f * wayPoints[count - 1] - wayPoints[count - 2] : wayPoints[count - 1];
            return wayPoints[static_cast<std::size_t>(i)];
        };
        mPoints.push_back(wayPoints[0]);
        for (std::size_t segment = 0; segment + 1 < count; ++segment) {
            const auto s = static_cast<std::ptrdiff_t>(segment);
            const glm::vec3 p0 = point(s - 1), p1 = point(s), p2 = point(s + 1), p3 = point(s + 2);
            for (int step = 1; step <= resolution; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(resolution);
                const float t2 = t * t, t3 = t2 * t;
                mPoints.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                          (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
            }
        }
        mLengths.push_back(0.0f);
        for (std::size_t i = 1; i < mPoints.size(); ++i)
            mLengths.push_back(mLengths.back() + glm::length(mPoints[i] - mPoints[i - 1]));
    }

    float Length() const { return mLengths.empty() ? 0.0f : mLengths.back(); }

    glm::vec3 At(float t) const {
        if (mPoints.empty()) return glm::vec3(0.0f);
        if (mPoints.size() == 1 || Length() <= 0.0f || t <= 0.0f) return mPoints.front();
        if (t >= 1.0f) return mPoints.back();
        const float distance = t * Length();
        std::size_t i = 1;
        while (i + 1 < mLengths.size() && mLengths[i] < distance)
            ++i;
        const float piece = mLengths[i] - mLengths[i - 1];
        const float along = piece > 0.0f ? (distance - mLengths[i - 1]) / piece : 0.0f;
        return glm::mix(mPoints[i - 1], mPoints[i], along);
    }

private:
    std::vector<glm::vec3> mPoints;
    std::vector<float> mLengths;
};

} // namespace merrowin::engine
