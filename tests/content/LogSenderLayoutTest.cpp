/*
 * Checks that the layout template for KWWWW is registered and that, with the development flag on,
 * instance() hands back the component on a live scene object.
 */
#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "foundation/KWWWW.h"
#include "layouts/Layouts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

TEST(LogSenderLayout, TheShippedTemplateCarriesTheSenderInADevelopmentBuild) {
    platform::TestApplication t;
    Layouts::RegisterAll(platform::World::current());
    ASSERT_TRUE(platform::World::current().HasTemplate(KWWWW::kTemplatePath));

    // The flag is raised for the instance() call alone and restored before the first check, so a
    // failed assertion cannot leave it set for later tests.
    KWWWW::development = true;
    KWWWW* sender = KWWWW::instance();
    KWWWW::development = Config::DEVELOPMENT;
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->sceneObject()->GetComponent<KWWWW>(), sender);
    EXPECT_TRUE(sender->sceneObject()->activeInHierarchy());
}

}  // namespace
}  // namespace Tollbrook
