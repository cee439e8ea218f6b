/*
 * Runs bodies, triggers, bullets, rays and a ragdoll in one yard of boxes and compares them with
 * distances worked out from the sizes in the scene. Two components defined here do the groundwork:
 * one writes down the contacts it is told of and may react in the middle of the report, the other
 * sets a body's velocity at every fixed step. Frames and fixed steps differ in length, so the
 * tests step by frames while contacts and forces follow the fixed step, and several tests change
 * that step to show that the result does not depend on it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registration.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

using testing::ElementsAre;
using testing::IsEmpty;

// Collects what its object is told about contacts. Enters, exits and hits are kept by name in
// order, stays only as a count, because one comes at every fixed step.
class ContactWitness : public Component, public ITriggerListener, public ICollisionListener {
public:
    void OnTriggerEnter(Ref<Collider> other) override { Note("enter ", other); }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { Note("exit ", other); }
    void OnCollisionEnter(const Collision& collision) override
    {
        // Stored before the note is made, so a reaction already finds the new hit here.
        lastHit = collision;
        Note("hit ", collision.collider);
    }

    std::vector<std::string> heard;
    int stays = 0;
    Collision lastHit;
    // Runs inside the report, which lets a test switch off or destroy objects at the worst moment.
    // Stays do not set it off.
    Callback reaction;

private:
    void Note(const std::string& what, Ref<Collider> other)
    {
        // The name is read before the reaction runs, since the reaction may destroy the other
        // object.
        heard.push_back(what + other->GetObject()->GetName());
        CallIfSet(reaction);
    }

    COMPONENT(ContactWitness, Component);
};

class VelocityDriver : public Component {
public:
    void FixedUpdate() override
    {
        // Gravity is added as a steady downward speed. As the velocity is set anew at every step,
        // a fall cannot build up, and this part is what keeps the walker on the floor.
        GetComponent<Rigidbody>()->SetVelocity(velocity + Physics::GetGravity());
    }

    Vec3 velocity;

    COMPONENT(VelocityDriver, Component);
};

namespace {

class PhysicsYard : public EngineTest {
protected:
    PhysicsYard()
    {
        // Wall and NextWall meet at x = 2 with their faces in line at z = 4.9. The player's
        // collider sits on the child "Feet", so contacts with the player are reported under that
        // name, while its body and its witness sit on the parent.
        LoadObjects(R"([
            { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
              "components": { "BoxCollider": { "size": [60, 1, 60] } } },
            { "name": "Wall", "position": [-2, 1, 5],
              "components": { "BoxCollider": { "size": [8, 2, 0.2] } } },
            { "name": "NextWall", "position": [12, 1, 5],
              "components": { "BoxCollider": { "size": [20, 2, 0.2] } } },
            { "name": "Zone", "layer": "Station", "position": [-10, 0, 0], "components": {
                "SphereCollider": { "radius": 1, "isTrigger": true }, "ContactWitness": {} } },
            { "name": "Player", "layer": "Player", "components": {
                "Rigidbody": { "staysUpright": true }, "VelocityDriver": {}, "ContactWitness": {} },
              "children": [{ "name": "Feet", "components": {
                "CapsuleCollider": { "radius": 0.35, "height": 1.8, "centre": [0, 0.9, 0] } } }] },
            { "name": "Enemy", "layer": "Enemy", "position": [10, 1, 0],
              "components": { "CapsuleCollider": {}, "ContactWitness": {} } },
            { "name": "Bullet", "layer": "PlayerBullet", "active": false, "components": {
                "SphereCollider": { "radius": 0.05 }, "ContactWitness": {},
                "Rigidbody": { "isSwept": true, "useGravity": false, "isKinematic": true } } }
        ])");
        m_player = Scenes::FindObject("Player");
    }

    // Shoots the yard's one bullet again and returns its witness. The flight before left it
    // kinematic where it hit, so it is switched off, moved and switched on afresh.
    static Ref<ContactWitness> Fire(Vec3 from, Vec3 direction)
    {
        const Ref<Rigidbody> bullet = Get<Rigidbody>("Bullet");
        bullet->GetObject()->SetActive(false);
        bullet->GetObject()->SetPosition(from);
        bullet->GetObject()->SetActive(true);
        // Has to come before the push, because forces do not move a kinematic body.
        bullet->SetKinematic(false);
        // Gives a speed of 40 at once, which is 2000 times 0.02. The test of slow motion expects
        // the same with a shorter fixed step.
        bullet->AddForce(direction * 2000.0f, ForceMode::ACCELERATION);
        const Ref<ContactWitness> witness = Get<ContactWitness>("Bullet");
        // Drops what the earlier shot heard, so that the list holds this flight alone.
        witness->heard.clear();
        // Freezes the bullet at its first hit, which keeps it from bouncing away or reporting a
        // second one.
        witness->reaction = [bullet] { bullet->SetKinematic(true); };
        return witness;
    }

    Ref<SceneObject> m_player;
};

TEST_F(PhysicsYard, AWalkerSlidesAlongAWallAndOverItsSeamsAndThenStandsStill)
{
    // The speed of 5 presses the walker into the wall while 2 carries it along.
    Get<VelocityDriver>("Player")->velocity = { 2, 0, 5 };
    m_player->SetPosition({ -2, 0, 2 });
    StepSeconds(1);
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // Neither the floor nor the seam between the walls may lift the walker, even for one
        // frame.
        ASSERT_NEAR(m_player->GetPosition().y, 0, 0.003f) << frame;
        // The face at 4.9 less the capsule's radius of 0.35.
        ASSERT_NEAR(m_player->GetPosition().z, 4.55f, 0.01f) << frame;
    }
    // Four seconds at a speed of 2, from x = -2, across the seam.
    EXPECT_NEAR(m_player->GetPosition().x, 6, 0.08f);

    Get<VelocityDriver>("Player")->SetEnabled(false);
    // The driver's last velocity would otherwise live on in the body after the driver is switched
    // off.
    Get<Rigidbody>("Player")->SetVelocity({});
    Step(3);
    const Vec3 stand = m_player->GetPosition();
    StepSeconds(3);
    EXPECT_THAT(m_player->GetPosition(), IsNear(stand, 0.005f));

    // By the layers' table another character, however heavy, passes a walker without a shove.
    Get<VelocityDriver>("Player")->SetEnabled(true);
    Get<VelocityDriver>("Player")->velocity = {};
    // Doubled braces come out of the format as single ones; the two plain pairs take x and z.
    LoadObjects(fmt::format(R"([{{ "name": "Giant", "layer": "Character", "position": [{}, 0.9, {}],
        "components": {{ "SphereCollider": {{ "radius": 0.5 }},
            "Rigidbody": {{ "mass": 50, "useGravity": false }} }} }}])",
        stand.x - 3, stand.z));
    const Ref<SceneObject> giant = Scenes::FindObject("Giant");
    const Ref<Rigidbody> body = giant->GetComponent<Rigidbody>();
    body->SetVelocity({ 6, 0, 0 });
    StepSeconds(1);
    // Three short of the walker, at a speed of 6, one second brings the giant about three past it.
    EXPECT_GT(giant->GetPosition().x, stand.x + 1);
    EXPECT_THAT(m_player->GetPosition(), IsNear(stand, 0.005f));
}

TEST_F(PhysicsYard, ABodyIsShownMovingEvenlyWhateverTheFixedStep)
{
    Get<VelocityDriver>("Player")->velocity = { 0, 0, -3 };
    // With a step of 0.05 a body moves only in every third frame, with 0.004 four or five times in
    // one. What is shown must still advance by 3 / 60 = 0.05 a frame.
    for (const float step : { 0.02f, 0.05f, 0.004f }) {
        Time::SetFixedStep(step);
        // Gives the display time to settle into the new step before it is measured.
        Step(10);
        for (int frame = 0; frame < 20; ++frame) {
            const Vec3 before = m_player->GetPosition();
            Step();
            ASSERT_THAT(m_player->GetPosition() - before, IsNear(Vec3(0, 0, -0.05f), 0.002f));
        }
    }
}

TEST_F(PhysicsYard, ATriggerReportsItsTrueShapeAndStaysForABodyAtRest)
{
    const Ref<ContactWitness> zone = Get<ContactWitness>("Zone");
    // The offset of 1.1 both ways is a distance of 1.56, more than the two radii, 1 + 0.35, though
    // the boxes round the shapes do overlap.
    m_player->SetPosition({ -11.1f, 0, 1.1f });
    Step(5);
    EXPECT_THAT(zone->heard, IsEmpty()) << "only the bounding boxes overlap";

    m_player->SetPosition({ -10, 0, 0 });
    StepSeconds(5);
    // Five seconds at 50 fixed steps a second, one stay for each, even though the player stands
    // still.
    EXPECT_NEAR(zone->stays, 250, 1);
    m_player->SetPosition({});
    Step(2);
    EXPECT_THAT(zone->heard, ElementsAre("enter Feet", "exit Feet"));
    // The player's witness hears of it too, though the collider that touched belongs to its child.
    EXPECT_THAT(Get<ContactWitness>("Player")->heard, testing::Contains("exit Zone"));
}

TEST_F(PhysicsYard, SwitchingATriggerSendsNoExitButANewEnter)
{
    const Ref<ContactWitness> zone = Get<ContactWitness>("Zone");
    m_player->SetPosition({ -10, 0, 0 });
    Step(2);
    // Off and on again between two steps: the contact is begun anew, with no exit for the old one.
    Get<Collider>("Zone")->SetEnabled(false);
    Get<Collider>("Zone")->SetEnabled(true);
    Step(2);
    EXPECT_THAT(zone->heard, ElementsAre("enter Feet", "enter Feet"));

    m_player->SetLayer(Layer::Named("Character"));
    // Both objects change, as the body is on one and the collider on the other.
    m_player->GetChild(0)->SetLayer(Layer::Named("Character"));
    Step(2);
    // Unlike switching off, a layer that no longer meets the zone ends the contact with an exit.
    EXPECT_EQ(zone->heard.back(), "exit Feet");
}

TEST_F(PhysicsYard, AListenerMayDestroyWhatItMeets)
{
    // Destroys the player while its own contact is being reported. The zone must get neither a
    // stay nor an exit for it afterwards.
    Get<ContactWitness>("Zone")->reaction = [this] { m_player->DestroyImmediately(); };
    m_player->SetPosition({ -10, 0, 0 });
    Step(5);
    EXPECT_THAT(Get<ContactWitness>("Zone")->heard, ElementsAre("enter Feet"));
    EXPECT_EQ(Get<ContactWitness>("Zone")->stays, 0);
}

TEST_F(PhysicsYard, ABulletPassesItsShooterAndStopsOnAThinWallAlsoInSlowMotion)
{
    for (const float step : { 0.02f, 0.004f }) {
        Time::SetFixedStep(step);
        // Six starts, from -1 to -0.15, behind the player's centre or inside its capsule. At 40
        // the bullet covers 0.8 in a step of 0.02, and the wall is only 0.2 thick, so the varied
        // starts put the wall at different points of a step; a bullet checked only at its stops
        // could skip it.
        for (float start = -1; start < 0; start += 0.17f) {
            const Ref<ContactWitness> bullet = Fire({ 0, 1, start }, Maths::FORWARD);
            EXPECT_FLOAT_EQ(Get<Rigidbody>("Bullet")->GetVelocity().z, 40);
            Step(20);
            EXPECT_THAT(bullet->heard, ElementsAre("hit Wall"));
            // The wall's face at 4.9 less the bullet's radius of 0.05.
            EXPECT_THAT(bullet->GetObject()->GetPosition(), IsNear(Vec3(0, 1, 4.85f), 0.02f));
            EXPECT_THAT(bullet->lastHit.normal, IsNear(-Maths::FORWARD, 0.01f));
        }
    }
}

TEST_F(PhysicsYard, BothSidesHearOfAHitThoughEachWithdrawsAtOnce)
{
    const Ref<ContactWitness> enemy = Get<ContactWitness>("Enemy");
    // The enemy drops its collider and the bullet turns kinematic, each inside its own report.
    // Whichever is told first, the other must still hear of the hit.
    enemy->reaction = [] { Get<Collider>("Enemy")->SetEnabled(false); };
    const Ref<ContactWitness> bullet = Fire({ 3, 1.2f, 0 }, Maths::RIGHT);
    Step(20);
    EXPECT_THAT(bullet->heard, ElementsAre("hit Enemy"));
    EXPECT_THAT(enemy->heard, ElementsAre("hit Bullet"));
    // The surface of a capsule of radius 0.5 that stands at x = 10.
    EXPECT_THAT(enemy->lastHit.point, IsNear(Vec3(9.5f, 1.2f, 0), 0.02f));
}

TEST_F(PhysicsYard, AFreeBodyIgnoresItsMovingParent)
{
    Scenes::FindObject("Bullet")->SetParent(m_player);
    const Ref<SceneObject> bullet = m_player->Find("Bullet");
    Get<VelocityDriver>("Player")->velocity = { 4, 0, 0 };
    bullet->SetPosition({ 0, 5, 0 });
    bullet->SetActive(true);
    bullet->GetComponent<Rigidbody>()->SetKinematic(false);
    StepSeconds(1);
    // The player has walked 4 along x by now. The bullet has no gravity and no speed, so it must
    // stay where it was in the world, although it is the player's child.
    EXPECT_THAT(bullet->GetPosition(), IsNear(Vec3(0, 5, 0), 0.001f));
}

TEST_F(PhysicsYard, RaysFindTheNearestColliderWhereItIsNow)
{
    // The direction has a length of 3, yet distances are in world units: from z = -10 to the
    // enemy's front at -0.5 is 9.5.
    const Ray ray { { 10, 1, -10 }, { 0, 0, 3 } };
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 9.5f, 0.02f);
    EXPECT_FALSE(Physics::Raycast(ray, 9));
    EXPECT_EQ(Physics::Raycast(ray, 99, LayerMask::Named({ "Default" })).value().collider,
        Get<Collider>("NextWall"));
    // This ray starts inside the enemy, and a collider that holds the start is not hit.
    EXPECT_EQ(Physics::Raycast({ { 10, 1, 0 } }).value().collider, Get<Collider>("NextWall"));

    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    Scenes::FindObject("Enemy")->SetParent(holder);
    holder->SetLocalScale({ 1, 1, 4 });
    holder->SetPosition({ 0, 0, -2 });
    // No step has run since the holder moved. The enemy's centre is at z = -2 and its radius has
    // grown from 0.5 to 2 with the scale, so its front is at -4.
    EXPECT_THAT(Physics::Raycast(ray).value().point, IsNear(Vec3(10, 1, -4), 0.02f));

    const Ray down { { -10, 1000, 0 }, -Maths::UP };
    // The top of the zone's sphere: triggers are hit unless the caller asks to ignore them, and a
    // ray without a length reaches at least this far.
    EXPECT_NEAR(Physics::Raycast(down).value().point.y, 1, 0.02f);
    const auto ground = Physics::Raycast(down, 2000, LayerMask::Everything(), Triggers::IGNORE);
    EXPECT_NEAR(ground.value().point.y, 0, 0.01f);
}

TEST_F(PhysicsYard, MeshCollidersStopRaysAndBodies)
{
    for (const char* isConvex : { "false", "true" }) {
        // A cube of height 2 centred on the floor, so its top is at y = 1, both as triangles and
        // as a convex hull.
        const Ref<Scene> scene = LoadObjects(fmt::format(R"([{{ "name": "Table",
            "position": [0, 0, -8], "scale": [4, 2, 4], "components": {{
                "MeshCollider": {{ "mesh": "Shapes/Cube", "isConvex": {} }} }} }}])",
            isConvex));
        EXPECT_NEAR(Physics::Raycast({ { 1, 5, -8 }, -Maths::UP }).value().point.y, 1, 0.02f);
        m_player->SetPosition({ 1, 2, -8 });
        StepSeconds(1);
        EXPECT_NEAR(m_player->GetPosition().y, 1, 0.02f);
        // Takes only the table away, after which the player has to drop to the floor.
        Scenes::Unload(scene->GetName());
        StepSeconds(1);
        EXPECT_NEAR(m_player->GetPosition().y, 0, 0.02f);
    }
}

TEST_F(PhysicsYard, ABlastThrowsARagdollWhichHoldsTogetherAndComesToRest)
{
    LoadObjects(R"([{ "name": "Figure", "template": "Models/People/EnemyGunner",
        "position": [0, 0, -10], "rotation": [0, 180, 0],
        "components": { "Ragdoll": { "layout": "Configs/PersonRagdoll" } } }])");
    const Ref<SceneObject> figure = Scenes::FindObject("Figure");
    const Ref<SceneObject> head = figure->Find("#head");
    std::vector<std::pair<Ref<Rigidbody>, Vec3>> sockets;
    for (const Ref<Rigidbody>& body : figure->GetComponentsInChildren<Rigidbody>()) {
        body->SetKinematic(false);
        // A joint should hold a part at its place relative to its parent, so this start position
        // is the measure for the whole fall.
        sockets.emplace_back(body, body->GetObject()->GetLocalPosition());
    }
    const Vec3 blast(0.1f, 1, -10.4f);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(blast, 2.5f)) {
        // The floor and other colliders without a body are passed over.
        if (const Ref<Rigidbody> body = collider->GetRigidbody()) {
            body->AddExplosionForce(600, blast, 3);
        }
    }

    for (int frame = 0; frame < 360; ++frame) {
        Step();
        // The first body is the root of the figure, which no joint holds and which flies free.
        for (const auto& [body, socket] : std::span(sockets).subspan(1)) {
            ASSERT_THAT(body->GetObject()->GetLocalPosition(), IsNear(socket, 0.08f)) << frame;
        }
    }
    // The head lies near the floor, so the figure has fallen and is not left standing.
    EXPECT_NEAR(head->GetPosition().y, 0.25f, 0.2f);
    // The blast at z = -10.4 is behind the figure's place at -10 and throws it towards greater z.
    EXPECT_GT(head->GetPosition().z, -9);
    for (const auto& [body, socket] : sockets) {
        EXPECT_LT(glm::length(body->GetVelocity()), 0.05f) << body->GetObject()->GetName();
    }
}

TEST_F(PhysicsYard, OverlapsAreExact)
{
    // The enemy's axis is 1.5 away, less than 1.1 + 0.5. In the next case it is 1.84, more than
    // that sum, although the boxes round both shapes overlap.
    EXPECT_THAT(
        Physics::OverlapSphere({ 10, 1.5f, 1.5f }, 1.1f), ElementsAre(Get<Collider>("Enemy")));
    EXPECT_THAT(Physics::OverlapSphere({ 11.3f, 1.5f, 1.3f }, 1.1f), IsEmpty());
    // The zone's centre lies on the floor's surface, so its lower half reaches into the floor;
    // being a trigger does not exempt it here.
    EXPECT_TRUE(Physics::Overlap(Get<Collider>("Zone"), Get<Collider>("Floor")));
    EXPECT_FALSE(Physics::Overlap(Get<Collider>("Zone"), Get<Collider>("Wall")));
}

} // namespace
