// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The audio trace's samples, heard by measuring them: the pitch of each
// 50 ms frame, the balance of left and right over time, the noise below the
// axis, the clicks at the roots and the tone at the vertex.
#include "lesson_fixture.h"
#include "sound_frames.h"

#include "lesson/graph.h"
#include "lesson/graph_control.h"
#include "lesson/graph_keys.h"
#include "lesson/graph_page.h"
#include "lesson/sound.h"
#include "lesson/spoken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace lesson;
using namespace lesson::sound;

using namespace sound_frames;

TEST(Sound, PitchOnALogarithmicScaleOfTheView)
{
    const graph::Axis y { 0, -1, 3 };
    EXPECT_DOUBLE_EQ(PitchFor(-1, y), 220);
    EXPECT_DOUBLE_EQ(PitchFor(3, y), 1760);
    EXPECT_NEAR(PitchFor(1, y), 622.25, 0.01);
    EXPECT_DOUBLE_EQ(PitchFor(-50, y), 220); // held below the view
    EXPECT_DOUBLE_EQ(PitchFor(50, y), 1760);
}

// x² + 1 stays above the axis: a clean tone that falls to the vertex and
// rises again, panned from the left to the right, with no noise.
TEST(Sound, TraceFollowsTheCurveAndPans)
{
    const graph::Plan plan = Planned("1", "0", "1");
    const graph::View view { plan.x, plan.y };
    const std::vector<std::int16_t> samples = Trace(plan, view, 3);
    ASSERT_EQ(samples.size(), 2u * 3 * kRate);
    const std::vector<Frame> f = Frames(samples);
    ASSERT_EQ(f.size(), 60u);
    EXPECT_EQ(TraceFaults(plan, f), std::vector<std::string> {});
    EXPECT_GT(f[5].pitch, f[25].pitch);  // falling toward the vertex
    EXPECT_LT(f[35].pitch, f[55].pitch); // rising after it
    EXPECT_NEAR(f[30].left, f[30].right, f[30].left * 0.15);
    EXPECT_EQ(TraceShape(f), "fall rise");
    // The vertex's tone, far above any trace pitch: the frame's crossings jump.
    const std::size_t vertex = FrameAt(plan, *plan.symmetry);
    EXPECT_GT(f[vertex].pitch, 1.5 * f[vertex - 3].pitch);
    // Faded in: the first samples are near silence.
    EXPECT_LT(std::abs(samples[0]) + std::abs(samples[1]), 100);
}

// x² − 3x + 2 dips below the axis between its roots: noise there only, a
// click at each root, the vertex's tone at 1,5.
TEST(Sound, NoiseBelowTheAxisAndClicksAtTheRoots)
{
    const graph::Plan plan = Planned("1", "-3", "2");
    const graph::View view { plan.x, plan.y };
    const std::vector<Frame> f = Frames(Trace(plan, view, 3));
    EXPECT_EQ(TraceFaults(plan, f), std::vector<std::string> {});
    EXPECT_LT(f[FrameAt(plan, 1.25)].peak, 0.45); // between the clicks, the tone and the noise only
    // And for a parabola that opens downwards, the noise outside its roots.
    EXPECT_EQ(TraceShape(f), "fall noise rise");
    const graph::Plan down = Planned("-1", "3", "-2");
    EXPECT_EQ(TraceShape(Frames(Trace(down, { down.x, down.y }, 3))), "noise rise fall noise");
    EXPECT_EQ(TraceFaults(down, Frames(Trace(down, { down.x, down.y }, 3))), std::vector<std::string> {});
}

TEST(Sound, PointToneIsShortAndItsPitch)
{
    const graph::Axis y { 0, -1, 3 };
    const std::vector<std::int16_t> tone = PointTone(1, y, 100);
    ASSERT_EQ(tone.size(), 2u * 4410);
    const std::vector<Frame> f = Frames(tone);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[1].pitch, 622.25, 40);
    EXPECT_NEAR(f[0].left, f[0].right, 1e-9); // centred
    EXPECT_GT(Frames(PointTone(-0.5, y, 100))[1].roughness, 0.2); // below the axis: the noise
}

// The click at a root, heard through what a laptop's speaker and an ear
// pass (300 Hz – 4 kHz): at least as loud as the trace's tone on top of it,
// for every kind of parabola (TraceFaults measures it at each root).
TEST(Sound, ClickAsLoudAsTheToneWithinTheSpeechBand)
{
    for (const auto &[a, b, c] : { std::tuple { "1", "-3", "2" }, { "-1", "3", "-2" }, { "1", "0", "-4" }, { "2", "0", "-8" },
                                   { "0,25", "0", "-1" }, { "1", "-5", "0" }, { "-0,5", "1", "4" } }) {
        const graph::Plan plan = Planned(a, b, c);
        const std::vector<std::int16_t> samples = Trace(plan, { plan.x, plan.y }, 3);
        EXPECT_EQ(TraceFaults(plan, Frames(samples)), std::vector<std::string> {}) << a << "; " << b << "; " << c;
        // And almost all of the click's energy is in the band: the trace
        // with its clicks less the same trace's tone around a root.
        const std::vector<double> heard = HeardLevels(samples);
        double louder = 0;
        for (const graph::Mark &m : plan.marks)
            if (m.kind == graph::Mark::Kind::kRoot) {
                const long at = std::lround((m.at.x - plan.x.from) / (plan.x.to - plan.x.from) * 3 * kRate);
                for (long n = std::max(0L, at - 400); n < std::min<long>(at + 400, static_cast<long>(heard.size())); ++n)
                    louder = std::max(louder, heard[static_cast<std::size_t>(n)]);
            }
        EXPECT_GT(louder, 0.55) << a << "; " << b << "; " << c;
    }
}

// A tone stopped anywhere by FadedFrom dies away over 5–10 ms, no step in
// it; the same tone cut is caught by the measure.
TEST(Sound, StoppedSoundFadesOut)
{
    const graph::Axis y { 0, -1, 3 };
    for (const double pitchAt : { -1.0, 1.0, 3.0 }) {
        const std::vector<std::int16_t> tone = PointTone(pitchAt, y, 400);
        for (const std::size_t stop : { std::size_t(4410), std::size_t(5000), std::size_t(7777) }) {
            std::vector<std::int16_t> faded(tone.begin(), tone.begin() + static_cast<long>(2 * stop));
            const std::vector<std::int16_t> rest = FadedFrom(tone, stop);
            EXPECT_EQ(rest.size(), 2u * static_cast<std::size_t>(std::lround(kStopFadeMilliseconds * kRate / 1000)));
            EXPECT_NEAR(rest[0], tone[2 * stop], 40);
            EXPECT_EQ(rest.back(), 0);
            faded.insert(faded.end(), rest.begin(), rest.end());
            faded.resize(faded.size() + 4410, 0);
            const Ending ending = EndingOf(faded, 0);
            ASSERT_TRUE(ending.heard);
            if (pitchAt >= 0) { // a clean tone; the noise below the axis has no one period
                EXPECT_GE(ending.milliseconds, 4) << pitchAt << " " << stop;
                EXPECT_LE(ending.milliseconds, 10) << pitchAt << " " << stop;
                EXPECT_LT(ending.steepest, 0.3) << pitchAt << " " << stop;
            }
            std::vector<std::int16_t> cut(tone.begin(), tone.begin() + static_cast<long>(2 * stop));
            cut.resize(cut.size() + 4410, 0);
            if (pitchAt >= 0) {
                EXPECT_GT(EndingOf(cut, 0).steepest, 0.5) << pitchAt << " " << stop;
            }
        }
    }
    EXPECT_TRUE(FadedFrom(PointTone(1, y, 10), 100000).empty()); // past the end
}

// The keys a listening student has beside the trace point's moves.
TEST(GraphKeys, SpaceRepeatsUSaysYAloneAndTheEdgeIsSaid)
{
    namespace keys = lesson::graph_keys;
    EXPECT_EQ(keys::Repeated(std::nullopt), keys::kNoPoint);
    EXPECT_EQ(keys::YAlone(std::nullopt), keys::kNoPoint);
    graph::Traced vertex;
    vertex.at = { 1.5, -0.25 };
    vertex.spoken = "вершина: x равно 1,5; y равно минус 0,25";
    EXPECT_EQ(keys::Repeated(vertex), vertex.spoken);
    EXPECT_EQ(keys::YAlone(vertex), "y равно минус 0,25");
    graph::Traced none;
    none.spoken = "корней нет";
    EXPECT_EQ(keys::YAlone(none), "корней нет");
    EXPECT_EQ(keys::MoveSaid(std::nullopt, vertex), vertex.spoken);
    EXPECT_EQ(keys::MoveSaid(graph::Point { 1, 0 }, vertex), vertex.spoken);
    EXPECT_EQ(keys::MoveSaid(graph::Point { 1.5, -0.25 }, vertex), "край графика. " + vertex.spoken);
}

TEST(GraphKeys, TraceSpeedsOneAndAHalfThreeAndSixSeconds)
{
    lesson::graph_keys::TraceSpeed speed;
    EXPECT_EQ(speed.Seconds(), 3);
    EXPECT_EQ(speed.Faster(), "обход графика за 1,5 секунды");
    EXPECT_EQ(speed.Seconds(), 1.5);
    EXPECT_EQ(speed.Faster(), "самый быстрый обход: 1,5 секунды");
    EXPECT_EQ(speed.Seconds(), 1.5);
    EXPECT_EQ(speed.Slower(), "обход графика за 3 секунды");
    EXPECT_EQ(speed.Slower(), "обход графика за 6 секунд");
    EXPECT_EQ(speed.Slower(), "самый медленный обход: 6 секунд");
    EXPECT_EQ(speed.Seconds(), 6);
    // And the trace is as long as chosen.
    const graph::Plan plan = Planned("1", "-3", "2");
    EXPECT_EQ(Trace(plan, { plan.x, plan.y }, speed.Seconds()).size(), 2u * 6 * kRate);
}

// Fractions spoken with their decimal, as a student checks them; other
// slashes as before.
TEST(SpokenFractions, WithTheirDecimal)
{
    for (const auto &[text, spoken] : {
                 std::pair { "x₀ = 17/14", "x нулевое равно 17 делить на 14, примерно 1,21" },
                 { "y₀ = −31/12; ось симметрии x = 7/6.",
                   "y нулевое равно минус 31 делить на 12, примерно минус 2,58; ось симметрии x равно 7 делить на 6, "
                   "примерно 1,17." },
                 { "вершина (17/14; −1/700)", "вершина 17 делить на 14, примерно 1,21; минус 1 делить на 700, примерно минус 0,00143" },
                 { "x = −c/b = (−3)/2 = −1,5", "x равно минус c делить на b, равно минус 3, делённое на 2, равно минус 1,5" },
                 { "2,5/3", "2,5 делить на 3" },
                 { "x = 1/3x", "x равно 1 делить на 3x" },
         }) {
        EXPECT_EQ(lesson::Spoken(text), spoken) << text;
    }
}

// The properties for a parabola whose roots the steps give by their
// decimals: named as the steps name them, x₁ = (−b − √D)/(2a) the larger
// when a < 0.
TEST(Properties, ApproximateRootsByTheStepsNames)
{
    const graph::Plan up = Planned("1", "-3", "1"), down = Planned("-1", "3", "-1");
    EXPECT_NE(up.description.find("Знаки функции: y > 0 при x < x₁ и при x > x₂; y < 0 при x₁ < x < x₂"), std::string::npos)
            << up.description;
    EXPECT_NE(down.description.find("Знаки функции: y < 0 при x < x₂ и при x > x₁; y > 0 при x₂ < x < x₁"), std::string::npos)
            << down.description;
    EXPECT_NE(down.description.find("Функция возрастает при x < 1,5, убывает при x > 1,5; наибольшее значение y = 1,25 при x = 1,5"),
              std::string::npos)
            << down.description;
}

// The keys where the Russian layout has its letters: the same place, the
// same key.
TEST(GraphKeys, RussianLayoutLettersAreTheirKeys)
{
    using lesson::graph_keys::LatinKeyOf;
    EXPECT_EQ(LatinKeyOf(U'Р'), U'H');
    EXPECT_EQ(LatinKeyOf(U'Г'), U'U');
    EXPECT_EQ(LatinKeyOf(U'Х'), U'[');
    EXPECT_EQ(LatinKeyOf(U'Ъ'), U']');
    EXPECT_EQ(LatinKeyOf(U'К'), U'R');
    EXPECT_EQ(LatinKeyOf(U'М'), U'V');
    EXPECT_EQ(LatinKeyOf(U'Н'), U'Y');
    EXPECT_EQ(LatinKeyOf(U'H'), U'H');
    EXPECT_EQ(LatinKeyOf(U' '), U' ');
    EXPECT_EQ(LatinKeyOf(0x01000012), 0x01000012u); // Qt's Left: itself
}

TEST(GraphKeys, AZoomOrAPanSaysWhereTheViewIs)
{
    const graph::View view { { 0, -1, 4 }, { 0, -0.5, 6 } };
    EXPECT_EQ(lesson::graph_keys::ViewSaid(view, ","), "x от минус 1 до 4; y от минус 0,5 до 6");
    const graph::View far { { 0, -1234567, 0.000123456 }, { 0, 1e20, 3e20 } };
    EXPECT_EQ(lesson::graph_keys::ViewSaid(far, "."), Spoken("x от −1.23·10⁶ до 0.000123; y от 1·10²⁰ до 3·10²⁰"));
}

// The one key map of both front ends: each key, with and without its
// modifiers, and the Russian layout's letters on the same keys.
TEST(GraphKeys, OneKeyMapForBothFrontEnds)
{
    namespace keys = lesson::graph_keys;
    using Kind = keys::Command::Kind;
    using keys::NamedKey;
    using graph::TraceKey;
    using graph::ViewKey;
    struct Case
    {
        keys::Key key;
        Kind kind;
        ViewKey view = ViewKey::kFirstView;
        TraceKey trace = TraceKey::kVertex;
    };
    const Case cases[] = {
        { { U'H' }, Kind::kListen },
        { { U'Р' }, Kind::kListen },
        { { 0, NamedKey::kEscape }, Kind::kStopListening },
        { { U' ' }, Kind::kRepeat },
        { { U'U' }, Kind::kYAlone },
        { { U'Г' }, Kind::kYAlone },
        { { U'[' }, Kind::kSlower },
        { { U'Х' }, Kind::kSlower },
        { { U']' }, Kind::kFaster },
        { { U'Ъ' }, Kind::kFaster },
        { { U'+' }, Kind::kView, ViewKey::kZoomIn },
        { { U'=' }, Kind::kView, ViewKey::kZoomIn },
        { { U'-' }, Kind::kView, ViewKey::kZoomOut },
        { { U'0' }, Kind::kView, ViewKey::kFirstView },
        { { 0, NamedKey::kLeft, true }, Kind::kView, ViewKey::kPanLeft },
        { { 0, NamedKey::kRight, true }, Kind::kView, ViewKey::kPanRight },
        { { 0, NamedKey::kUp, true }, Kind::kView, ViewKey::kPanUp },
        { { 0, NamedKey::kDown, true }, Kind::kView, ViewKey::kPanDown },
        { { 0, NamedKey::kLeft }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kLeft },
        { { 0, NamedKey::kRight }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kRight },
        { { 0, NamedKey::kLeft, false, true }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kFineLeft },
        { { 0, NamedKey::kRight, false, true }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kFineRight },
        { { U'R' }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kNextRoot },
        { { U'К' }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kNextRoot },
        { { U'V' }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kVertex },
        { { U'Y' }, Kind::kTrace, ViewKey::kFirstView, TraceKey::kYAxis },
        { { 0, NamedKey::kUp }, Kind::kNone },
        { { 0, NamedKey::kDown }, Kind::kNone },
        { { U'Q' }, Kind::kNone },
        { { U'7' }, Kind::kNone },
        { { U'\t' }, Kind::kNone },
    };
    for (const Case &c : cases) {
        const keys::Command command = keys::CommandOf(c.key);
        const std::string what = "key " + std::to_string(static_cast<unsigned long>(c.key.character)) + " named "
                + std::to_string(static_cast<int>(c.key.named));
        EXPECT_EQ(command.kind, c.kind) << what;
        if (c.kind == Kind::kView) {
            EXPECT_EQ(command.view, c.view) << what;
        }
        if (c.kind == Kind::kTrace) {
            EXPECT_EQ(command.trace, c.trace) << what;
        }
    }
}

// What the control asks a front end to do: the trace at the chosen speed,
// its stop, a tone with every trace point said, nothing before a plan.
TEST(GraphKeys, ControlSaysPlaysAndStops)
{
    namespace keys = lesson::graph_keys;
    using Sound = keys::Outcome::Sound;
    keys::Control control;
    EXPECT_FALSE(control.Press({ U'H' }, false, ",").handled); // no graph yet
    EXPECT_FALSE(control.Press({ 0, keys::NamedKey::kEscape }, false, ",").handled);
    const graph::Plan plan = Planned("1", "-3", "2");
    control.SetPlan(plan);
    keys::Outcome listen = control.Press({ U'H' }, false, ",");
    EXPECT_EQ(listen.sound, Sound::kPlay);
    EXPECT_TRUE(listen.sayWhyNot);
    EXPECT_EQ(listen.samples.size(), 2u * 3 * kRate);
    EXPECT_EQ(control.Press({ U'H' }, true, ",").sound, Sound::kStop);
    EXPECT_EQ(control.Press({ 0, keys::NamedKey::kEscape }, true, ",").sound, Sound::kStop);
    EXPECT_FALSE(control.Press({ 0, keys::NamedKey::kEscape }, false, ",").handled); // Esc then closes the window
    EXPECT_EQ(control.Press({ U'[' }, false, ",").said, "обход графика за 6 секунд");
    EXPECT_EQ(control.Listen(false).samples.size(), 2u * 6 * kRate);
    const keys::Outcome none = control.Press({ U' ' }, false, ",");
    EXPECT_EQ(none.said, keys::kNoPoint);
    EXPECT_EQ(none.sound, Sound::kNone);
    const keys::Outcome vertex = control.Press({ U'V' }, false, ",");
    EXPECT_EQ(vertex.said, "вершина: x равно 1,5; y равно минус 0,25");
    EXPECT_TRUE(vertex.redraw);
    EXPECT_EQ(vertex.sound, Sound::kPlay);
    EXPECT_FALSE(vertex.sayWhyNot);
    EXPECT_EQ(vertex.samples, PointTone(-0.25, control.View().y));
    const keys::Outcome zoom = control.Press({ U'+' }, false, ",");
    EXPECT_EQ(zoom.said, keys::ViewSaid(control.View(), ","));
    EXPECT_LT(control.View().x.to - control.View().x.from, plan.x.to - plan.x.from);
    control.SetPlan(plan);
    EXPECT_FALSE(control.TracePoint());
    EXPECT_EQ(control.View().x.from, plan.x.from);
}

// The saved PNG's page: twice the scene at 100 % and on the command line,
// the screen's ratio above that; every length of the scene scaled alike.
TEST(GraphPage, TwiceTheSceneWithItsResolution)
{
    EXPECT_EQ(graph::PageFactor(1), 2);
    EXPECT_EQ(graph::PageFactor(1.5), 2);
    EXPECT_EQ(graph::PageFactor(3), 3);
    EXPECT_EQ(graph::PageDotsPerMetre(2), 7559); // 192 dots an inch
    EXPECT_EQ(graph::PageDotsPerMetre(3), 11339);
    const graph::Plan plan = Planned("1", "-3", "2");
    const graph::Scene scene = graph::Draw(plan, plan.x, plan.y, 400, 300, ",");
    const graph::Scene page = graph::Scaled(scene, 2);
    EXPECT_EQ(page.width, 800);
    EXPECT_EQ(page.height, 600);
    EXPECT_EQ(page.FontPixels(), 2 * scene.FontPixels());
    EXPECT_EQ(page.CurveWidth(), 2 * scene.CurveWidth());
    EXPECT_EQ(page.plotRight, 2 * scene.plotRight);
    ASSERT_EQ(page.curve.size(), scene.curve.size());
    EXPECT_EQ(page.curve[5].y, 2 * scene.curve[5].y);
    ASSERT_EQ(page.texts.size(), scene.texts.size());
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
        EXPECT_EQ(page.texts[i].text, scene.texts[i].text);
        EXPECT_EQ(page.texts[i].at.x, 2 * scene.texts[i].at.x);
        EXPECT_EQ(page.texts[i].background.bottom, 2 * scene.texts[i].background.bottom);
    }
    ASSERT_EQ(page.dots.size(), scene.dots.size());
    EXPECT_EQ(page.dots[0].x, 2 * scene.dots[0].x);
    ASSERT_EQ(page.strokes.size(), scene.strokes.size());
    EXPECT_EQ(page.strokes[0].to.y, 2 * scene.strokes[0].to.y);
    EXPECT_EQ(page.arrowHeads.size(), scene.arrowHeads.size());
}
