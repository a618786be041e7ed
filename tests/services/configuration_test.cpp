/*
 * Checks where the configuration comes from and what a parse does with good and faulty values.
 * Loaders puts the two loader components on a stage; gameConfigs tries a primary address, then a
 * backup, then a built-in copy, and a parse sets its fields and leads to one refresh of the
 * levels. Blank withholds all three sources, so that a test can hand over a document directly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "shell/screens/logo.h"
#include "support/loopback_server.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The attributes that the tests vary.
struct Document {
    // The defaults read without fault, apart from the empty adtoaddelay, which leaves the 45 of
    // mpad in force.
    std::string st = "0_0_0_0";
    std::string lcaddelay = "2.5";
    std::string adtoaddelay;
    std::string promo = "false";
    std::string skip = "1";

    std::string text() const {
        // The placeholders are filled in order, and that is not the order of the fields:
        // adtoaddelay comes before lcaddelay, and skip before promo.
        return fmt::format(R"(<gameconfigs><mpad need="true" addelay="45"/>
            <g1 st="{}" admobid="app" cbappid="id" cbsecret="hush-hush" adtoaddelay="{}"/>
            <skip lcaddelay="{}" lfaddelay="0.25" On="{}"/><promo need="{}"/></gameconfigs>)",
                           st, adtoaddelay, lcaddelay, skip, promo);
    }
};

// The two loaders, counting the level refreshes that they ask for.
class Loaders : public Stage {
public:
    explicit Loaders(const std::string& primary = {}, const std::string& backup = {}, bool builtIn = true)
        : Stage({}, {.network = NetworkMode::On}) {
        Object& holder = sceneRoot().addChild("Loaders");
        auto& loader = holder.add<gameConfigs>();
        // The settings must be in place before the wait below, which gives the loader its first
        // frames.
        loader.xmlPaths3 = primary;
        loader.backupLink = backup;
        loader.gameXML_ID = 1;
        loader.gameName = loader.adAppID = "test";
        if (!builtIn) loader.xmlNameInResouse = "absent";
        GameConfigs2015::UpdateXMLEvent.subscribe(holder.add<GameConfigs2015>(), [this] { ++refreshes; });
        wait(0.1f);
    }

    // Initialised before the constructor's body runs, so refreshes raised during its wait are
    // kept.
    int refreshes = 0;
};

// Loaders that have read nothing yet.
struct Blank : Loaders {
    Blank() : Loaders({}, {}, false) {}
    void parse(const Document& document) { gameConfigs::mee->xmlparseNSetData(document.text()); }
};

TEST(Configuration, FallsBackOnTransportErrorsAndOnAnswersThatAreNoConfiguration) {
    LoopbackServer server;
    // The configurations carry different delays, so the value read later tells which one was used;
    // 1.3 means that none of them set it.
    server.serve("/first", Document{.lcaddelay = "3"}.text());
    server.serve("/second", Document{.lcaddelay = "4"}.text());
    server.serve("/failing", Document{.lcaddelay = "5"}.text(), 500);
    server.serveCutOff("/cut", Document{.lcaddelay = "6"}.text());
    server.serve("/garbage", "<html>Sign in to this network");
    server.serve("/page", "<html><body>Sign in to this network</body></html>");
    server.serve("/faulty", Document{.lcaddelay = "1,5"}.text());

    // The last number is what one case adds to the server's requests. With /failing the 500 sends
    // the loader to /second: delay 4, two requests. With /faulty the answer is a configuration
    // despite its bad number, so the backup is not asked and the delay stays 1.3.
    const struct {
        const char *primary, *backup;
        float delay;
        bool local, applied;
        std::size_t requests;
    } cases[]{
        {"/first", "/second", 3, false, true, 1},   {"/failing", "/second", 4, false, true, 2},
        {"/cut", "/second", 4, false, true, 2},     {"/missing", "/failing", 1.3f, true, true, 2},
        {"/garbage", "/second", 4, false, true, 2}, {"/garbage", "/garbage", 1.3f, true, true, 2},
        {"/page", "/second", 4, false, true, 2},    {"/faulty", "/second", 1.3f, false, true, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.primary);
        const std::size_t before = server.requests().size();
        Loaders game(server.url(each.primary), server.url(each.backup));
        game.until([] { return gameConfigs::mee->xmlDoc != nullptr; }, "a document");
        // Leaves time for a request or a refresh too many to show up.
        game.wait(1);
        EXPECT_EQ(gameConfigs::LcAdDelay, each.delay);
        EXPECT_EQ(gameConfigs::fromLocal, each.local);
        EXPECT_EQ(game.refreshes, each.applied ? 1 : 0);
        EXPECT_EQ(VexloLogoAnim::isSkipLeelbtn, each.applied);
        EXPECT_EQ(server.requests().size() - before, each.requests);
    }
}

TEST(Configuration, WithoutAddressesTheBuiltInCopyIsUsedAtOnce) {
    Loaders game;
    EXPECT_TRUE(gameConfigs::fromLocal);
    EXPECT_EQ(game.refreshes, 1);
    EXPECT_TRUE(VexloLogoAnim::isSkipLeelbtn);
    EXPECT_EQ(prefs().getString("rated"), "false");
}

// A value that does not read is left as it was; the rest of the document is read, and it refreshes the levels.
TEST(Configuration, AFaultyValueIsLeftAsItWasAndTheRestOfTheDocumentIsRead) {
    const struct {
        Document document;
        float delay;
        std::size_t titleActions;
    } cases[]{
        {{.lcaddelay = "1,5"}, 1.3f, 2},
        {{.lcaddelay = ""}, 1.3f, 2},
        {{.lcaddelay = "nan"}, 1.3f, 2},
        {{.st = "0_1_1"}, 2.5f, 2},
        {{.st = "0_1_1", .promo = "true"}, 2.5f, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.document.text());
        Blank game;
        game.parse(each.document);
        EXPECT_EQ(gameConfigs::mee->AdDelayTimer, 45);
        EXPECT_EQ(gameConfigs::LcAdDelay, each.delay);
        // The delay next to the faulty one, and the secret next to the faulty st, show that
        // reading went on past the fault.
        EXPECT_EQ(gameConfigs::LfAdDelay, 0.25f);
        EXPECT_EQ(gameConfigs::CBSecretKey, "hush-hush");
        EXPECT_THAT(gameConfigs::MENUfs, SizeIs(each.titleActions));
        EXPECT_EQ(game.refreshes, 1);
        EXPECT_TRUE(VexloLogoAnim::isSkipLeelbtn);
        EXPECT_EQ(prefs().getString("rated"), "false");
    }
}

TEST(Configuration, PageKeysFillThePagesLists) {
    Blank game;
    game.parse({.st = "5_22x_r_0", .adtoaddelay = "abc"});
    // The two entries come from 22x, whose x adds none.
    EXPECT_THAT(gameConfigs::INGAMEfs, SizeIs(2));
    EXPECT_THAT(gameConfigs::OTHERSfs, IsEmpty());
    // A testing build stands in for the last field's "0".
    for (const auto& page : {gameConfigs::MENUfs, gameConfigs::LEVELCOMPLETEfs, gameConfigs::LEVELFAILfs})
        EXPECT_THAT(page, SizeIs(1));
    EXPECT_TRUE(gameConfigs::mee->needAdRotation);
    EXPECT_EQ(gameConfigs::mee->AdDelayTimer, 45);

    // A readable adtoaddelay replaces the 45 that "abc" left alone.
    game.parse({.adtoaddelay = "20"});
    EXPECT_EQ(gameConfigs::mee->AdDelayTimer, 20);
}

TEST(Configuration, TheSkipSwitchFollowsEveryParseAndTheHost) {
    Blank game;
    for (const char* off : {"0", "2", "yes"}) {
        // Switched on anew in each round; otherwise the later values would have nothing to switch
        // off.
        game.parse({.skip = "1"});
        EXPECT_TRUE(VexloLogoAnim::isSkipLeelbtn);
        game.parse({.skip = off});
        EXPECT_FALSE(VexloLogoAnim::isSkipLeelbtn) << off;
    }
    game.parse({.lcaddelay = "faulty", .skip = "1"});
    EXPECT_TRUE(VexloLogoAnim::isSkipLeelbtn) << "A faulty value elsewhere does not hold the switch back";
    // Back to false, so that the host's call has something to change.
    VexloLogoAnim::isSkipLeelbtn = false;
    game.callFromHost("SetSkipLevel");
    EXPECT_TRUE(VexloLogoAnim::isSkipLeelbtn);
}

TEST(Configuration, SecretsStayOutOfTheLog) {
    Blank game;
    log::setThreshold(log::Level::Debug);
    testing::internal::CaptureStderr();
    game.parse({});
    // Two fields instead of four provoke a message. Finding it proves that the capture works,
    // without which the two absences below would mean nothing.
    game.parse({.st = "too_short"});
    game.callFromHost("authenticationSucceededEvent", "player@example.com");
    const std::string logged = testing::internal::GetCapturedStderr();
    // The threshold is not tied to this game, so it is set to Info again for the tests that
    // follow.
    log::setThreshold(log::Level::Info);

    // Shows that the secret was really read, and so could have been logged.
    EXPECT_EQ(gameConfigs::CBSecretKey, "hush-hush");
    EXPECT_THAT(logged, HasSubstr("too few fields"));
    EXPECT_THAT(logged, Not(HasSubstr("hush")));
    EXPECT_THAT(logged, Not(HasSubstr("example.com")));
}

}  // namespace
}  // namespace tarnwick
