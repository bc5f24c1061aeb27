#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "engine/objects/Template.h"

namespace world {

class InGameEntity;
class Level;
class Square;

// One stage's board: Cols x Rows squares, row 0 at the top (the side the hero leaves by).
// Every rule that places, finds or counts things on a board goes through it.
class GridWorld : public engine::Component {
 public:
  int cols = 6;
  int rows = 8;
  // The square and direction-sign templates (content paths).
  std::string squarePrefab;
  std::string arrowPrefab;

  int Cols() const { return cols; }
  void SetCols(int c) { cols = c; }
  int Rows() const { return rows; }
  void SetRows(int r) { rows = r; }
  const std::vector<world::Square*>& Squares() const { return squares_; }
  int NumChecks() const { return numChecks_; }
  void SetSquarePrefabTemplate(std::shared_ptr<const engine::Template> t) { squareTemplate_ = std::move(t); }
  void SetArrowPrefabTemplate(std::shared_ptr<const engine::Template> t) { arrowTemplate_ = std::move(t); }

  // --- lookup and lists
  world::Square* Square(int column, int row) const;
  std::vector<world::Square*> Row(int rowIndex) const;
  // These three come back as copies: callers may keep them across other board queries.
  std::vector<world::Square*> FreeSquares() const;
  std::vector<world::Square*> LootableSquares() const;
  // A character covering several squares is listed once per square.
  std::vector<InGameEntity*> Characters() const;
  std::vector<world::Square*> WalkableSquares() const;
  std::vector<world::Square*> NewSquares() const;
  void ClearAStarData();
  // Drops a square that is being destroyed from the board's list.
  void ForgetSquare(world::Square* square);

  // --- generation
  virtual void GenerateSquares(const std::string& environment);
  virtual void GenerateWorld(Level* level, const std::vector<std::string>& elements);
  world::Square* CreateSquare(int row, int col, const std::string& environment);
  world::Square* CreateSquare(int row, int col, const std::shared_ptr<const engine::Template>& ground);
  void UpdateSquares();
  void GenerateLastRow();
  void GenerateDirectionalSigns();
  void RemoveFirstRow();
  void AddLastRow(const std::vector<world::Square*>& newRow);
  void CheckGrid();
  bool GridIsValid();

  // --- placement
  bool PlaceInGameEntity(world::Square* square, InGameEntity* entity);
  engine::Object* CreateInGameEntity(world::Square* square, const engine::Template& prefab);
  engine::Object* PlaceElement(world::Square* square, const std::string& id);
  engine::Object* PlaceLoot(world::Square* square, const std::string& id);
  engine::Object* PlaceSurface(world::Square* square, const std::string& id);
  engine::Object* PlaceDepositable(world::Square* square, const std::string& id);

  // --- fade-out at a stage change: lowers the alpha every frame, then destroys the board.
  engine::Routine DisappearCoroutine();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("cols", &GridWorld::cols)
        .add("rows", &GridWorld::rows)
        .add("squarePrefab", &GridWorld::squarePrefab)
        .add("arrowPrefab", &GridWorld::arrowPrefab);
  }

 protected:
  // The level's tokens over the board's squares in board order (missing ones are empty).
  void PlaceTokens(const std::vector<std::string>& elements);

 private:
  void PlaceToken(world::Square* square, const std::string& token);
  void RemoveBlockableElements();
  void StartBounce(engine::Object& element);
  static engine::Routine BounceGuard(engine::Handle<engine::Object> element, engine::Handle<InGameEntity> hero);
  std::shared_ptr<const engine::Template> SquareTemplate();
  std::shared_ptr<const engine::Template> ArrowTemplate();

  std::vector<world::Square*> squares_;
  int numChecks_ = 0;
  std::shared_ptr<const engine::Template> squareTemplate_;
  struct LoadedTemplate {
    std::string path;
    std::shared_ptr<const engine::Template> prefab;
  };
  LoadedTemplate loadedSquare_;
  std::shared_ptr<const engine::Template> arrowTemplate_;
};

}  // namespace world
