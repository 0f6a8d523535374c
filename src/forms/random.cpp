// The game's random source: a 64-bit Mersenne Twister under every draw, each a fraction in [0, 1) that
// a 1..N draw scales to its N buckets.
#include "forms/random.h"

#include "forms/assert.h"
#include "forms/errors.h"

#include <chrono>
#include <string>

namespace forms {

Random::Random() {
    std::random_device device;
    std::seed_seq seq{device(), device(),
                      static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    m_engine.seed(seq);
}

void Random::seed(std::uint64_t value) {
    m_engine.seed(value);
    m_fixed = true;
}

void Random::reseed() {
    if (m_fixed) {
        return;
    }
    // The old state takes part in the new one, so two reseeds in the same clock tick still differ; the
    // game reseeds before nearly every draw, so this stays cheap (no system entropy after start-up).
    auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::uint64_t carried = m_engine();
    std::seed_seq seq{static_cast<unsigned>(carried), static_cast<unsigned>(carried >> 32), static_cast<unsigned>(now),
                      static_cast<unsigned>(now >> 32)};
    m_engine.seed(seq);
}

double Random::engineFraction() {
    // 53 random bits scaled into [0, 1): every value exact, 1.0 never reached.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

double Random::fraction() {
    if (!m_queue.empty()) {
        Scripted next = m_queue.front();
        m_queue.pop_front();
        if (const double* raw = std::get_if<double>(&next)) {
            return *raw;
        }
        throw ScriptError("a scripted draw of bucket " + std::to_string(std::get<Bucket>(next).k) +
                          " was queued, but the game asked for a raw fraction");
    }
    return engineFraction();
}

double Random::fractionForDraw(int n) {
    VELTRICK_ASSERT(n > 0);
    if (!m_queue.empty()) {
        if (const Bucket* bucket = std::get_if<Bucket>(&m_queue.front())) {
            int k = bucket->k;
            m_queue.pop_front();
            if (k < 1 || k > n) {
                throw ScriptError("scripted draw " + std::to_string(k) + " is outside 1.." + std::to_string(n));
            }
            // The middle of bucket k, so the whole part of n times it is exactly k - 1.
            return (k - 0.5) / n;
        }
    }
    return fraction();
}

int Random::draw(int n) {
    return 1 + static_cast<int>(n * fractionForDraw(n));
}

int Random::drawZero(int n) {
    return static_cast<int>(n * fractionForDraw(n));
}

void Random::queueDraw(int bucket) {
    m_queue.push_back(Bucket{bucket});
}

void Random::queueFraction(double value) {
    m_queue.push_back(value);
}

}  // namespace forms
