#pragma once

#include "core/localisation/TextKey.h"
#include "framework/config/GenericConfig.h"
#include "framework/timing/VXEase.h"

// Times are in seconds and angles in degrees.

struct DialogueSettingsBlock {
    float displayDialogueOptionsDelay = 1;

    FIELDS(displayDialogueOptionsDelay);
};

struct LocalisationSettingsBlock {
    TextKey pricingFormatKey;

    FIELDS(pricingFormatKey);
};

struct BuyingSettingsBlock {
    float startCameraFov = 60;
    float fovTransitionDelay = 1;
    float fovTransitionTime = 1;
    VXEase::Type animationEase = VXEase::Type::OUT_BACK;

    FIELDS(startCameraFov, fovTransitionDelay, fovTransitionTime, animationEase);
};

struct InspectionSettingsBlock {
    float speedX = 15;
    float speedY = 15;
    float scanningSpeedX = 15;
    float scanningSpeedY = 15;
    float glassFov = 29;
    float scanDuration = 2;
    float cancelScanDuration = 2;
    float hapticsTime = 0.2f;

    FIELDS(speedX, speedY, scanningSpeedX, scanningSpeedY, glassFov, scanDuration,
        cancelScanDuration, hapticsTime);
};

struct PricingSettingsBlock {
    float maxPricePercentage = 0.2f; ///< A fraction of the item's estimated value.
    float swapCameraDelay = 0.2f;

    FIELDS(maxPricePercentage, swapCameraDelay);
};

struct ShootingSettingsBlock {
    float rotationSpeedShooting = 0; ///< In a second.
    float rotationSpeedSpline = 0; ///< In a frame.
    float playerSpeed = 0;
    float zoomInTime = 0;
    float zoomOutTime = 0;
    float zoomOutWaitTime = 0;
    float zoomAmount = 0; ///< The field of view at full zoom.
    Curve zoomInCurve;
    Curve zoomOutCurve;
    float horizontalRotationLimit = 0; ///< The whole range: half of it lies to each side.
    float verticalRotationLimit = 0;
    float horizontalRotationSensitivity = 0; ///< For a drag of one screen width.
    float verticalRotationSensitivity = 0;
    float flashAfter = 0;
    float finishStageDelay = 0;
    float slowDownFactor = 0; ///< The time scale at which a slow motion begins.
    float slowDownLength = 0;
    bool doSlowMotion = true;
    float rapidFireDelay = 0.5f;
    float rapidFirePopUpDuration = 5;

    FIELDS(rotationSpeedShooting, rotationSpeedSpline, playerSpeed, zoomInTime, zoomOutTime,
        zoomOutWaitTime, zoomAmount, zoomInCurve, zoomOutCurve, horizontalRotationLimit,
        verticalRotationLimit, horizontalRotationSensitivity, verticalRotationSensitivity,
        flashAfter, finishStageDelay, slowDownFactor, slowDownLength, doSlowMotion, rapidFireDelay,
        rapidFirePopUpDuration);
};

struct SellingSettingsBlock {
    float startCameraFov = 90;
    float fovTransitionDelay = 1;
    float fovTransitionTime = 1;
    VXEase::Type animationEase = VXEase::Type::OUT_BACK;
    float completingMinigameShortDelay = 2;
    float completingMinigameDelay = 5.5f;

    FIELDS(startCameraFov, fovTransitionDelay, fovTransitionTime, animationEase,
        completingMinigameShortDelay, completingMinigameDelay);
};

struct SellingCameraSettingsBlock {
    float dragFactor = 10;
    float decelFactor = 2;

    FIELDS(dragFactor, decelFactor);
};

struct ArcadeIdleSettingsBlock {
    float assistantProductionDelay = 1;
    float playerMovementSpeed = 0;
    float playerRotationSpeed = 0;
    int moneyDropValue = 10;
    float moneyDropFrequency = 3;
    int miniVipStations = 5;
    int numWeaponsVIPToCollect = 2;

    FIELDS(assistantProductionDelay, playerMovementSpeed, playerRotationSpeed, moneyDropValue,
        moneyDropFrequency, miniVipStations, numWeaponsVIPToCollect);
};

/// The numbers that give the game its feel and that no remote setting changes, in one block for
/// each area. They are authored in Configs/ConfigParams, and only read in play.
class ConfigParams : public GenericConfig<ConfigParams> {
public:
    DialogueSettingsBlock dialogueSettings;
    LocalisationSettingsBlock localisationSettings;
    BuyingSettingsBlock buyingSettings;
    InspectionSettingsBlock inspectionSettings;
    PricingSettingsBlock pricingSettings;
    ShootingSettingsBlock shootingSettings;
    SellingSettingsBlock sellingSettingsBlock;
    SellingCameraSettingsBlock sellingCameraSettingsBlock;
    ArcadeIdleSettingsBlock arcadeIdleSettingsBlock;

    CONFIG(ConfigParams, GenericConfig<ConfigParams>, dialogueSettings, localisationSettings,
        buyingSettings, inspectionSettings, pricingSettings, shootingSettings, sellingSettingsBlock,
        sellingCameraSettingsBlock, arcadeIdleSettingsBlock);
};
