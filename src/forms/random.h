// The game's one source of chance: uniform fractions, 1..N draws, reseeding, and scripted draws for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <variant>

namespace forms {

class Random {
public:
    // A fresh source seeded from the clock, as the game runs for a player.
    Random();

    // A fixed seed: every later reseed is ignored, so a run replays exactly.
    void seed(std::uint64_t value);
    bool isSeeded() const { return m_fixed; }

    // Mixes fresh entropy into the state (never restarts the sequence); does nothing under a fixed seed.
    void reseed();

    // A uniform fraction in [0, 1).
    double fraction();
    // One plus the whole part of n times a fraction: 1..n.
    int draw(int n);
    // The whole part of n times a fraction: 0..n-1.
    int drawZero(int n);

    // Test mode: the next draw of any n is answered as bucket k of n (draw gives k, drawZero k - 1).
    void queueDraw(int bucket);
    // Test mode: the next fraction (or draw) uses this raw fraction.
    void queueFraction(double fraction);
    bool hasQueued() const { return !m_queue.empty(); }
    std::size_t queued() const { return m_queue.size(); }
    void clearQueue() { m_queue.clear(); }

private:
    struct Bucket {
        int k;
    };
    using Scripted = std::variant<Bucket, double>;

    double engineFraction();
    // The fraction that answers a draw of n, taking a scripted answer first.
    double fractionForDraw(int n);

    std::mt19937_64 m_engine;
    bool m_fixed = false;
    std::deque<Scripted> m_queue;
};

}  // namespace forms
