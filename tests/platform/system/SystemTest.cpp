/*
 * Exercises what ties the engine to the device: display size and orientation, files, the clock,
 * the heap, helper processes and work on other threads. Tests on the scene fixture make a request
 * and then run frames, because a requested render size or a turned screen shows only after them.
 * The tests of processes, jobs and posted actions need no scene; they hand over callbacks and look
 * at the traces these left once the work has ended. Where a callback fails on purpose, an
 * ExpectedError is set up before the step that runs it.
 */
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/system/Heap.h"
#include "platform/system/HelperProcess.h"
#include "platform/system/Host.h"
#include "platform/system/MainThread.h"
#include "platform/system/Parallel.h"
#include "support/ExpectedError.h"
#include "support/FullDisk.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tq {
namespace {

using SystemTest = SceneTest;

TEST_F(SystemTest, TheRenderSizeKeepsItsShareOfTheWindow) {
    display().setDrawableSize({2400, 1080});
    display().setRenderSize({1800, 810}, false);
    EXPECT_EQ(display().renderSize(), IVec2(2400, 1080)) << "not before the next frame";
    runFrames(1);
    EXPECT_EQ(display().renderSize(), IVec2(1800, 810));

    // The share is kept, not the size: 1800 of 2400 is three quarters, which makes 750 x 600 of a
    // window of 1000 x 800.
    display().setDrawableSize({1000, 800});
    EXPECT_EQ(display().renderSize(), IVec2(750, 600));

    // More than the present window of 1000 x 800 has. Were the share stored as 1.92, the window
    // that grows to 1920 pixels would get a picture 3686 wide.
    display().setRenderSize({1920, 1080}, true);
    runFrames(1);
    display().setDrawableSize({1920, 1080});
    EXPECT_EQ(display().renderSize(), IVec2(1920, 1080)) << "a window that grows later is filled";
}

TEST_F(SystemTest, TheOrientationShapesTheScreen) {
    display().setOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(display().orientation(), ScreenOrientation::PortraitUpsideDown);
    runFrames(2);
    EXPECT_EQ(display().renderSize(), IVec2(720, 1280));

    // Auto-rotation keeps the present orientation as long as it is allowed. Only when both
    // portrait ones are ruled out below does the screen turn to landscape.
    display().setOrientation(ScreenOrientation::AutoRotation);
    runFrames(1);
    EXPECT_EQ(display().orientation(), ScreenOrientation::PortraitUpsideDown);

    display().autoRotation = {.toPortrait = false, .toPortraitUpsideDown = false};
    runFrames(2);
    EXPECT_EQ(display().orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(display().renderSize(), IVec2(1280, 720));
}

TEST_F(SystemTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWholeAndNothingElse) {
    const std::filesystem::path file = files::dataFolder() / "record";
    files::write(file, "old");

    // Held in an optional so that the shortage can end before the checks. The 1000 characters
    // exceed its limit of 100, so the write fails on the way.
    std::optional<FullDisk> full(100);
    EXPECT_THROW(files::write(file, std::string(1000, 'x')), Error);
    full.reset();

    EXPECT_EQ(files::read(file), "old");
    // A single entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files::dataFolder()), {}), 1);
    EXPECT_THROW(files::read(files::dataFolder()), Error);
}

TEST_F(SystemTest, AFixedClockAdvancesWithTheFramesAndFilesOpenByEscapedLinks) {
    host().fixClock({.year = 2023, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59});
    // One and a half seconds after 23:59:59 on the last day of the year is half a second into the
    // new one, so the carry runs through each field up to the year.
    runSeconds(1.5f);
    EXPECT_EQ(host().localTime().format("%Y%m%d%H%M%S"), "20240101000000");
    EXPECT_EQ(host().localTime().millisecond, 500);

    // An unescaped # would start the fragment of the link and cut the path short.
    host().openFile("/pictures/a b#1.gif");
    EXPECT_THAT(host().opened, testing::ElementsAre("file:///pictures/a%20b%231.gif"));
}

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// In a process of its own, since it changes how the whole process allocates.
TEST(HeapTest, StartUpGrowsTheHeapMapsWhatItWillNeedAndTakesItsLargeBlocksFromThere) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr std::uintptr_t need = 72 << 20;
        constexpr std::uintptr_t hugePage = 2 << 20;
        const auto end = [] { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); };
        const std::uintptr_t before = end();
        // The mapping may go on in a thread, which has to end before the pages are counted.
        if (std::jthread mapping = prepareHeap(); mapping.joinable())
            mapping.join();
        const std::uintptr_t grown = end() - before;

        // Rounded up to the next 2 MiB boundary, so a heap that ended at 5 MiB is examined from 6
        // MiB on. This also gives mincore the page-aligned start it demands.
        const std::uintptr_t mapped = (before + hugePage - 1) / hugePage * hugePage;
        std::vector<unsigned char> resident(need / ::sysconf(_SC_PAGESIZE));
        // mincore fails if part of the range is not mapped, so the heap must have grown by the
        // rounding as well as by the need. The lowest bit of each byte tells whether that page is
        // in memory.
        const bool allMapped = ::mincore(reinterpret_cast<void*>(mapped), need, resident.data()) == 0 &&
                               std::ranges::all_of(resident, [](unsigned char page) { return page & 1; });

        void* picture = std::malloc(30 << 20);  // Such as a multisampled picture with its depth
        // By default glibc gives a block this large a mapping of its own instead of taking it from
        // the heap. An address below the heap's end tells the two apart.
        const bool fromHeap = reinterpret_cast<std::uintptr_t>(picture) < end();
        std::free(picture);
        // Expectations that fail in the child would not reach the parent's test run, so the
        // verdict travels as the exit status. _Exit also skips the exit handlers and static
        // destructors inherited from the parent.
        std::_Exit(grown >= need && allMapped && fromHeap ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
#endif

TEST(HelperProcessTest, TellsWhetherItEndedWellUnlessItWasStopped) {
    for (const auto& [status, succeeded] : {std::pair{"0", true}, std::pair{"3", false}}) {
        std::optional<bool> told;
        HelperProcess helper({"--exit-with", status}, [&](bool ended) { told = ended; });
        ASSERT_TRUE(helper.hasStarted());
        helper.waitForEnd();
        // An empty optional equals neither value, so this also fails if the callback has not run
        // by the time waitForEnd returns.
        EXPECT_EQ(told, succeeded) << status;
    }

    bool told = false;
    const auto start = std::chrono::steady_clock::now();
    {
        // The end of this block destroys the helper while it still waits, which must stop it
        // promptly and without a call to the callback.
        const HelperProcess helper({"--wait-to-be-stopped"}, [&](bool) { told = true; });
        ASSERT_TRUE(helper.hasStarted());
    }
    EXPECT_FALSE(told);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(ParallelTest, RunsEveryJobOnceWhateverTheOthersDo) {
    runInParallel({});
    // Sized at once, because atomics can be neither copied nor moved when a vector grows.
    std::vector<std::atomic<int>> runs(200);
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < runs.size(); ++i)
        jobs.emplace_back([&, i] {
            // Counted before the failure, so the faulty job also ends up with exactly one run.
            ++runs[i];
            if (i == 7)
                fail("a faulty job");
        });
    const ExpectedError expected("a faulty job");
    runInParallel(std::move(jobs));
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; }));
}

TEST(MainThreadTest, RunsPostedActionsInOrderAndDropsThoseThatComeTooLate) {
    std::optional<Engine> engine(1);
    const MainThread mainThread;
    std::vector<int> order;
    // Joined before the frame runs, so the three actions are already queued. The list needs no
    // lock, since the actions run within runFrame on the test's own thread.
    std::thread([&] {
        mainThread.post([&] { order.push_back(1); });
        mainThread.post([] { fail("a faulty answer"); });
        mainThread.post([&] { order.push_back(2); });
    }).join();

    const ExpectedError expected("a faulty answer");
    engine->runFrame(0);
    engine.reset();
    // The handle belongs to the engine that existed when it was made. An action posted after that
    // engine's end is dropped and does not turn up in the next one.
    mainThread.post([&] { order.push_back(3); });
    engine.emplace(1).runFrame(0);
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace tq
