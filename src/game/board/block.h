#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace eng {
class Material;
class MeshRenderer;
class ScaleFeedback;
class SceneObject;
}  // namespace eng

namespace game {

class Buff;
class Bullet;
class TNLevelGenerator;
class TNLevelManager;
class TNPlayerController;
class TypeBlockSettings;

/// The gold a block pays its owner at every payout.
struct BlockSettings {
  int countResources = 1;
};

/// One cell of the board: free, disabled or owned by a side, in its owner's colour. A ball that
/// lands on it paints every block within `_radius` of it and sets off the buffs there; a block
/// there without a buff ends the ball, unless a spring launches it again.
class Block : public eng::Component {
 public:
  enum class StateBlock { Free = 0, Disable = 1, Player = 2 };
  enum class TypeBlock { Block = 0, Boing = 1 };

  // Set by content.
  TypeBlockSettings* _settings = nullptr;
  TNLevelManager* _levelManager = nullptr;
  eng::Ref<eng::MeshRenderer> _rendererBlock;
  eng::Ref<eng::SceneObject> _grass;
  /// The renderers that take the state and side materials.
  std::vector<eng::Ref<eng::MeshRenderer>> _renderer;
  std::shared_ptr<eng::Material> _defaultMaterial;
  std::shared_ptr<eng::Material> _disableMaterial;
  eng::Ref<eng::ScaleFeedback> _feedback;
  BlockSettings blockSettings;
  float _radius = 5.0f;

  /// Raised at every paint of a block that is not disabled, before its colour changes.
  eng::Event<> handleUpdateCurrentPlayer;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  StateBlock CurrentState() const { return _currentState; }
  /// `Free` and `Disable` take their materials; another value throws `std::out_of_range`.
  void CurrentState(StateBlock state);
  TypeBlock CurrentType() const { return _currentType; }
  /// Shows the plain renderer or the grass; another value throws `std::out_of_range`.
  void CurrentType(TypeBlock type);
  TNPlayerController* CurrentPlayer() const { return _currentPlayer; }
  Buff* CurrentBuff() const { return _currentBuff.Get(); }
  bool HaveBuff() const { return static_cast<bool>(_currentBuff); }
  TNLevelGenerator* LevelGenerator() const { return _levelGenerator.Get(); }

  void Init(TNLevelGenerator& generator);
  void SetStateBlock(StateBlock state, TNPlayerController* controller);
  /// Gives the block to the side (a disabled block stays as it is), raises the paint event and
  /// takes the side's colour.
  void PaintBlock(TNPlayerController& controller);
  /// Raises the paint event of an owned block, so the shares count it.
  void UpdateState();
  /// A ball has landed here: the buffs within the radius react and every block there is painted.
  void OnCollisionBullet(Bullet& ball);
  /// This block's part in a landing: its buff reacts, or the block ends the ball.
  void EnabledBuff(Bullet& ball);
  /// The current level's blocks within `_radius` of this one, this one included.
  std::vector<Block*> GetBlockFromRadius() const;
  /// Places a buff on the block; the block hands it back to the pool when it completes.
  void SpawnBuff(Buff& buff);

 private:
  void BuffCompleted(Buff& buff);
  void ShowMaterial(const std::shared_ptr<eng::Material>& material);

  StateBlock _currentState = StateBlock::Free;
  TypeBlock _currentType = TypeBlock::Block;
  TNPlayerController* _currentPlayer = nullptr;
  eng::Ref<Buff> _currentBuff;
  eng::Ref<TNLevelGenerator> _levelGenerator;
  eng::ScopedConnection _lookConnection;
  eng::ScopedConnection _buffConnection;
};

}  // namespace game
