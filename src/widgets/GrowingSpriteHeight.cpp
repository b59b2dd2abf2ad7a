/*
 * Draws a level by stretching the body sprite and moving the surface sprite to its top. The body's
 * own height is the only store of the level, so Show, Play and Update all work through setHeight
 * and height. Play merely arms the state; Update then adds a step each frame until MaxHeight,
 * while Stop leaves the level where it is.
 */
#include "widgets/GrowingSpriteHeight.h"

#include <utility>

#include "platform/core/Time.h"

namespace Tollbrook {

void GrowingSpriteHeight::Awake() {
    if (!m_bottomSpriteTransform && m_bottomSpriteRenderer)
        m_bottomSpriteTransform = m_bottomSpriteRenderer->transform();
    if (!m_topSpriteTransform && m_topSpriteRenderer) m_topSpriteTransform = m_topSpriteRenderer->transform();
}

float GrowingSpriteHeight::height() const {
    return m_bottomSpriteRenderer ? m_bottomSpriteRenderer->size().y : 0.0f;
}

void GrowingSpriteHeight::setHeight(float height) {
    if (!m_bottomSpriteRenderer) return;
    platform::Vector2 size = m_bottomSpriteRenderer->size();
    size.y = height;
    m_bottomSpriteRenderer->size(size);
    if (m_bottomSpriteTransform && m_topSpriteTransform) {
        platform::Vector3 top = m_topSpriteTransform->localPosition();
        // Both positions are local, so the surface meets the body's top edge only if the two share
        // a parent and the body grows upwards from its origin.
        top.y = m_bottomSpriteTransform->localPosition().y + height;
        m_topSpriteTransform->localPosition(top);
    }
}

void GrowingSpriteHeight::addHeight(float delta) {
    setHeight(height() + delta);
}

void GrowingSpriteHeight::Show(const DrinkColors* data, bool isMin) {
    cacheSceneObject()->SetActive(true);
    if (m_cupLineObject) m_cupLineObject->SetActive(!isMin);
    setHeight(isMin ? MinHeight : MaxHeight);
    if (data) {
        SetTopColor(data->ColorTop);
        SetBottomColor(data->ColorBottom);
    }
}

void GrowingSpriteHeight::Hide() {
    cacheSceneObject()->SetActive(false);
}

void GrowingSpriteHeight::SetTopColor(platform::Color color) {
    if (m_topSpriteRenderer) m_topSpriteRenderer->color(color);
}

void GrowingSpriteHeight::SetBottomColor(platform::Color color) {
    if (m_bottomSpriteRenderer) m_bottomSpriteRenderer->color(color);
}

void GrowingSpriteHeight::Play(std::function<void()> finishedAnimation, float speed) {
    m_finishedAnimation = std::move(finishedAnimation);
    m_speed = speed;
    mStatus = CommonStatus::Play;
}

void GrowingSpriteHeight::Stop() {
    if (mStatus == CommonStatus::Play) mStatus = CommonStatus::Cache;
}

void GrowingSpriteHeight::Update() {
    if (mStatus != CommonStatus::Play || !m_bottomSpriteRenderer) return;
    // With MaxHeight 200, speed 0.5 and a frame of 0.02 s the level rises by 2, so a rise from 0
    // takes two seconds.
    addHeight(platform::Time::deltaTime() * MaxHeight * m_speed);
    if (height() < MaxHeight) return;
    // State and exact height are settled first, so the callback finds the level full and no longer
    // playing.
    mStatus = CommonStatus::Cache;
    setHeight(MaxHeight);
    if (m_finishedAnimation) m_finishedAnimation();
}

}  // namespace Tollbrook
