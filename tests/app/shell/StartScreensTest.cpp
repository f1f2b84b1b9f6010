// The screens a host opens by name: the brain-training games come from the collection's table,
// one each in index order, whatever the asset root holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartScreens.h"
#include "engine/services/FileUtils.h"

TEST(StartScreens, EveryGameOfTheCollectionIsOfferedWithoutReadingItsPictures) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = files->getAssetRoot();
    files->setAssetRoot("/nonexistent-asset-root/");
    const std::vector<StartScreen> screens = startScreens();
    files->setAssetRoot(root);

    std::vector<std::string> brainGames;
    for (const StartScreen& screen : screens)
        if (screen.name.rfind("brain", 0) == 0)
            brainGames.push_back(screen.name);
    ASSERT_EQ(brainGames.size(), 15u);
    for (int index = 1; index <= 15; ++index)
        EXPECT_EQ(brainGames[static_cast<size_t>(index - 1)], "brain" + std::to_string(index));

    const StartScreen* cardMatch = findStartScreen(screens, "brain6");
    ASSERT_NE(cardMatch, nullptr);
    EXPECT_EQ(cardMatch->title, "Brain training: Card Match");  // the table's double space goes
    EXPECT_EQ(findStartScreen(screens, "brain16"), nullptr);
    EXPECT_NE(findStartScreen(screens, "tangram"), nullptr);
}
