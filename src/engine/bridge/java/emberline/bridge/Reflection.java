package emberline.bridge;

import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;

/** The Java half of jni_bridge.cpp: finds methods by name and arguments, and makes the proxies that call the game. */
final class Reflection {
  private static final List<Class<?>> PRIMITIVES = Arrays.asList(boolean.class, int.class, long.class);
  /** In the order of HostValue's alternatives, after null. The first three box the primitives above. */
  private static final List<Class<?>> KINDS =
      Arrays.asList(Boolean.class, Integer.class, Long.class, String.class, byte[].class, Object.class);

  private Reflection() {}

  private static native void receive(int proxy, String method, Object[] args);

  static Class<?> find(String name) throws ClassNotFoundException {
    return Class.forName(name);
  }

  static Object create(String className, Object[] args) throws Throwable {
    for (Constructor<?> constructor : find(className).getConstructors()) {
      if (!accepts(constructor.getParameterTypes(), args)) continue;
      try {
        return constructor.newInstance(args);
      } catch (InvocationTargetException thrown) {
        throw thrown.getCause();
      }
    }
    throw new NoSuchMethodException(className + ".<init>");
  }

  /** A class as the target stands for its static methods. */
  static Object call(Object target, String name, Object[] args) throws Throwable {
    boolean isStatic = target instanceof Class;
    Class<?> type = isStatic ? (Class<?>) target : target.getClass();
    for (Method method : type.getMethods()) {
      if (!method.getName().equals(name) || Modifier.isStatic(method.getModifiers()) != isStatic) continue;
      if (!accepts(method.getParameterTypes(), args)) continue;
      try {
        return method.invoke(target, args);
      } catch (InvocationTargetException thrown) {
        throw thrown.getCause();
      }
    }
    throw new NoSuchMethodException(type.getName() + "." + name);
  }

  static Object proxy(String interfaceName, int number) throws ClassNotFoundException {
    Class<?> type = find(interfaceName);
    Object identity = new Object();
    return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, (self, method, args) -> {
      if (method.getDeclaringClass() == Object.class) {
        return method.getName().equals("equals") ? self == args[0] : method.invoke(identity, args);
      }
      receive(number, method.getName(), args == null ? new Object[0] : args);
      return null;
    });
  }

  private static boolean accepts(Class<?>[] parameters, Object[] args) {
    if (parameters.length != args.length) return false;
    for (int i = 0; i < args.length; i++) {
      int primitive = PRIMITIVES.indexOf(parameters[i]);
      Class<?> type = primitive < 0 ? parameters[i] : KINDS.get(primitive);
      if (args[i] == null ? type != parameters[i] || type.isPrimitive() : !type.isInstance(args[i])) return false;
    }
    return true;
  }

  static long kindOf(Object value) {
    for (int i = 0; i < KINDS.size(); i++) {
      if (KINDS.get(i).isInstance(value)) return i + 1;
    }
    return 0;
  }

  static long numberOf(Object value) {
    return value instanceof Boolean ? ((Boolean) value ? 1 : 0) : ((Number) value).longValue();
  }

  static Object box(boolean value) {
    return value;
  }

  static Object box(int value) {
    return value;
  }

  static Object box(long value) {
    return value;
  }

  static String decode(byte[] text) {
    return new String(text, StandardCharsets.UTF_8);
  }

  static byte[] encode(Object value) {
    return String.valueOf(value).getBytes(StandardCharsets.UTF_8);
  }
}
