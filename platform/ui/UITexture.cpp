/*
 * Switches a texture widget to a resource path, dropping its in-memory picture and asking the
 * resources only whether the path exists.
 */
#include "platform/ui/UITexture.h"

#include "platform/core/Application.h"
#include "platform/resources/Resources.h"

namespace platform {

void UITexture::texturePath(std::string_view path) {
    m_path.assign(path);
    m_image.reset();
    m_loaded = !m_path.empty() && Application::current().resources().Exists(m_path);
}

}  // namespace platform
