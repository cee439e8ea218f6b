/*
 * Plays the shop's ambience clip on the ambient channel whenever the object is enabled; no handle
 * is kept here.
 */
#include "world/areas/ShopAmbience.h"

#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"

void ShopAmbience::OnEnable()
{
    Vexmoor::PlaySFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleAmbience, 0, true, true,
        {}, ProjectAudioChannels::AMBIENT);
}
