#pragma once

// Configuration asset naming a worker specialisation.
class SpecializationType {};
