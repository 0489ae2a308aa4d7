package com.example.game;

/** Where the game begins to look for its host. */
public final class AppActivity {
  private static boolean loaded;

  public static void loadAll() {
    loaded = true;
  }

  public static String getV(int which) {
    return loaded && which == 2 ? TestHost.class.getName() : null;
  }
}
